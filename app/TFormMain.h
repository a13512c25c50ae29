// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: logo, tool bar and the menu bar that the module
// libraries fill. It owns the object registry and the module windows.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "Forms.h"

class VTApl;
class QAction;
class QMenu;
class QResizeEvent;
namespace Ui {
class TFormMain;
}

class TFormMain : public QMainWindow {
   Q_OBJECT

public:
   explicit TFormMain(QWidget* owner = nullptr);
   ~TFormMain() override;

   bool LeArranjos();
   void MontaMainMenu();
   void FormResize();

   VTApl* Apl() const { return apl.get(); }
   QMenuBar* MainMenu() const;

   void ActionCloseExecute();
   void ActionSobreLivroExecute();
   void ActionSobreAutoresExecute();
   void ActionSobreProgramaExecute();
   void ActionManualExecute();

protected:
   void resizeEvent(QResizeEvent* event) override;
   // The hints of the menu bar's own items ("Ajuda", "   Fechar     ", the modules).
   bool eventFilter(QObject* objeto, QEvent* evento) override;
   void showEvent(QShowEvent* event) override;

private:
   using FabricaJanela = TForm* (*)(TComponent*, VTApl*, TMainMenu*);
   void MontaLayout();
   void Centraliza();
   QAction* ItemDeMenu(QAction* acao, const char* nome);
   void AbreJanelaAjuda(FabricaJanela fabrica);
   // The module windows use the shared objects until they are gone: they go,
   // in factory order, before the registry that frees those objects (as Qt
   // children they would only go after every member of this window).
   void LiberaModulos();

   std::unique_ptr<Ui::TFormMain> ui;
   std::unique_ptr<VTApl> apl;
   // The module windows, in factory order. Each is this window's Qt child,
   // which owns it; the list only watches them (a window freed before this
   // one drops out of it) so that LiberaModulos frees them in order.
   std::vector<QPointer<TForm>> lisForm;
   QAction* MenuItemFechar = nullptr;
};

extern TFormMain* FormMain;
