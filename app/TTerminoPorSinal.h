// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM (the session ending, a `kill`) and SIGINT end the program as
// closing its main window does: the event loops return and every window and
// object is freed, so that nothing is left half-done (a viewer's restored
// page in "Tmp"). The handler only writes a byte to a pipe; the event loop
// reads it and asks the application to quit.

#include <QObject>
#include <memory>

class QSocketNotifier;

class TTerminoPorSinal : public QObject {
   Q_OBJECT

public:
   // Installs the handlers; one object per program.
   explicit TTerminoPorSinal(QObject* pai = nullptr);
   ~TTerminoPorSinal() override;

   // Whether an end was asked: a signal that came while a start-up message was
   // shown must not leave the program in its main loop.
   bool Pedido() const { return pedido; }

private:
   void SinalRecebido();

   std::unique_ptr<QSocketNotifier> notificador;
   bool pedido = false;
};
