// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module window of modules 1 to 3: never shown, it moves its module's
// top-level menu into the main menu and owns the module's exercise windows,
// each created on first use, given a fresh case and shown modally every time
// the student chooses it, and only hidden when closed. An exercise is modal
// to the main window, not to the application: windows outside the main
// window's chain (the help viewers) stay usable while it is open.
//
// Each exercise window has one owner, the module's std::unique_ptr, and no
// Qt parent: it goes when its pointer is reset (Libera) or when the module
// window goes, in whichever order, and nothing else frees it. It still hangs
// from the main window while shown (ExecutaModal with this window as owner)
// and shows the main window's icon.
//
//    class TFormMod03 : public TFormModulo {
//       ...
//       std::unique_ptr<TFormTrafo2Banco> formTrafo2Banco;
//    };
//    TFormMod03::TFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu)
//        : TFormModulo(owner, apl, "/Estudos/ValoresPU"), ui(...) {
//       ui->setupUi(this);
//       InsereMenu(ui->MainMenuMod03, ui->MenuItemMod03, menu);
//    }
//    void TFormMod03::ActionTrafo2BancoExecute() {
//       AbreExercicio(formTrafo2Banco);                 // GeraCasoInicial()
//    }
//    void TFormMod02::ActionDefeito2FExecute() {
//       AbreExercicio(formTrafoDY, [](TFormTrafoDY& f) { f.GeraCasoInicial(1); });
//    }
//    TFormMod03::~TFormMod03() {
//       Libera(formChoqueBases, formRelacoesGrandezasBase, ...);  // the module's order
//    }

#include <QMainWindow>
#include <memory>
#include <string>
#include <type_traits>

#include "Forms.h"

class QDialog;
class QMenu;
class QMenuBar;
class VTApl;

class TFormModulo : public QMainWindow {
   Q_OBJECT

public slots:
   // Closes the module window, which only hides it.
   void ActionCloseExecute();

protected:
   TFormModulo(TComponent* owner, VTApl* apl, std::string pastaEstudos);

   // Takes the module's item out of the window's own menu bar and appends it
   // to the main menu. The item stays this window's object, so its actions
   // keep running this window's handlers.
   static void InsereMenu(QMenuBar* menuProprio, QMenu* item, TMainMenu* menu);

   // Creates the window on first use (no Qt parent, the registry, the study
   // folder and, where the class takes one, no parent control), gives it a
   // fresh case and shows it modally.
   template <class T, class Prepara>
   void AbreExercicio(std::unique_ptr<T>& janela, Prepara prepara) {
      if (!janela) {
         if constexpr (std::is_constructible_v<T, TComponent*, VTApl*, const std::string&,
                                               TWinControl*>) {
            janela = std::make_unique<T>(nullptr, objApl, pastaEstudos, nullptr);
         } else {
            janela = std::make_unique<T>(nullptr, objApl, pastaEstudos);
         }
         Adota(*janela);
      }
      prepara(*janela);
      Mostra(*janela);
   }
   template <class T>
   void AbreExercicio(std::unique_ptr<T>& janela) {
      AbreExercicio(janela, [](T& j) { j.GeraCasoInicial(); });
   }

   // Frees the windows that exist, in the order given.
   template <class... T>
   static void Libera(std::unique_ptr<T>&... janelas) {
      (janelas.reset(), ...);
   }

   VTApl* objApl = nullptr;
   std::string pastaEstudos;

private:
   // What a window without a Qt parent does not take from its owner by
   // itself: the main window's icon.
   void Adota(QDialog& janela) const;
   void Mostra(QDialog& janela);
};
