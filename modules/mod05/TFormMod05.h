#pragma once
// Module 5's window: the module window that lends its menu item to the main
// menu and, shown without blocking from that item, the working window of the
// unbalanced three-phase network.

#include <QWidget>
#include <memory>

#include "Forms.h"

class VTApl;

namespace Ui {
class TFormMod05;
}

class TFormMod05 : public QWidget {
   Q_OBJECT

public:
   // menu may be null: the window then has no menu item.
   TFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod05() override;

public slots:
   void ActionBDMatZExecute();
   void ActionCalcularRede3FExecute();

private:
   // Opens the arrangement-database editor; the drop-down is refilled afterwards.
   void AbreEditorArranjos();
   // Refills the arrangement drop-down from the shared list, with nothing selected.
   void IniciaComboBoxArranjo();

   std::unique_ptr<Ui::TFormMod05> ui;
   VTApl* objApl = nullptr;
};
