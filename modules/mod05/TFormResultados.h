// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of one network calculation: load phase and line voltages, the
// star point's displacement, line currents, the grounded star's ground
// current, powers per phase and in total at the generator and at the load,
// the losses, and the wattmeter readings at both ends. Filled from the
// hand-over record by ResultadosVI and shown modally by the network window;
// every edit is read-only.

#include <QDialog>
#include <complex>
#include <memory>
#include <string>

#include "Forms.h"

class QEvent;
class QLineEdit;
class VTApl;
struct strTensoesCorrentes;

namespace Ui {
class TFormResultados;
}

class TFormResultados : public QDialog {
   Q_OBJECT

public:
   TFormResultados(TComponent* owner, VTApl* apl);
   ~TFormResultados() override;

   // Fills every control from the record (its arrays are read only here).
   // A null record, or one without its arrays, leaves the window as it was.
   void ResultadosVI(const strTensoesCorrentes* dados);
   // The text is said to the screen reader once the window is next shown and
   // active, a moment after it: while the window comes up, the reader takes
   // in its many parts and drops what else comes. An empty text says nothing.
   void AnunciaAoAbrir(const std::string& texto);

public slots:
   void ActionCloseExecute();

protected:
   void changeEvent(QEvent* evento) override;

private:
   void NomeiaValores();
   void AjustaLarguras();
   static void EscrevePolar(QLineEdit* modulo, QLineEdit* angulo, std::complex<double> z,
                            const std::string& formato, double tolAngulo);
   static void EscreveNumero(QLineEdit* edit, double valor);
   static void EscrevePotencia(QLineEdit* p, QLineEdit* q, std::complex<double> s);

   std::unique_ptr<Ui::TFormResultados> ui;
   VTApl* objApl = nullptr;
   const strTensoesCorrentes* resultados = nullptr;
   std::string anuncio;  // said at the next activation
};
