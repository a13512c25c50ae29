// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMain.h"

#include <QHelpEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "Arranjo.h"
#include "BDado.h"
#include "Fasor.h"
#include "Figura.h"
#include "Funcao.h"
#include "Geral.h"
#include "Help.h"
#include "Mod01.h"
#include "Mod02.h"
#include "Mod03.h"
#include "Mod04.h"
#include "Mod05.h"
#include "TApl.h"
#include "TAtalhoManual.h"
#include "TPosicaoJanela.h"
#include "TTecladoMenu.h"
#include "Teclado.h"
#include "ui_TFormMain.h"

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(QWidget* owner) : QMainWindow(owner), ui(std::make_unique<Ui::TFormMain>()) {
   try {
      ui->setupUi(this);
      MontaLayout();
      apl.reset(NewObjApl(nullptr, nullptr));
      randomize();
      apl->Add(DLL_NewObjInfoset());
      apl->Add(DLL_NewObjAjuda());  // the help's pages of this run, with the registry
      // What the info set could not make of the user's data folder, told once.
      if (VTInfoset* infoset = BuscaObjeto<VTInfoset>(apl.get())) {
         const std::string aviso = infoset->AvisoPendente();
         if (!aviso.empty())
            Aviso(aviso);
      }
      apl->Add(DLL_NewObjArranjos());
      apl->Add(DLL_NewObjFasores(apl.get()));
      LeArranjos();
      MontaMainMenu();
      Centraliza();
   } catch (...) {
      // The destructor does not run for a half-built object: the module
      // windows made so far go before the registry, which its member frees.
      LiberaModulos();
      throw;
   }
}

TFormMain::~TFormMain() {
   LiberaModulos();
   apl.reset();
}

void TFormMain::LiberaModulos() {
   // Deleting a Qt child takes it out of its parent: nothing frees it twice.
   for (QPointer<TForm>& janela : lisForm)
      delete janela.data();
   lisForm.clear();
}

void TFormMain::MontaLayout() {
   setWindowIcon(QIcon(":/quelvar/icone.svg"));
   MostraFigura(ui->ImageLogo, QStringLiteral(":/quelvar/logo.svg"));
   ui->ActionManual->setIcon(QIcon(":/quelvar/manual.svg"));
   // F1, from every window of the program; the button's tip tells it.
   const QKeySequence f1(Qt::Key_F1);
   ui->ActionManual->setToolTip(DicaComAtalho(ui->ActionManual->toolTip(), f1));
   new TAtalhoManual(ui->ActionManual);

   // The picture says what it shows, as its words read on screen.
   ui->ImageLogo->setAccessibleName(QStringLiteral("Logotipo do Quelvar"));
   ui->ImageLogo->setAccessibleDescription(
       QStringLiteral("Circuitos trifásicos, componentes simétricas e valores por unidade"));

   ui->ToolBar->addAction(ui->ActionManual);
   // The window's one control: Tab reaches it, and it has the focus when
   // the program opens, so that the keyboard starts somewhere.
   BotoesPeloTeclado(ui->ToolBar);
   if (QWidget* botao = ui->ToolBar->widgetForAction(ui->ActionManual)) {
      botao->setObjectName("ToolButton12");
      botao->setMinimumWidth(127);
      botao->setFocus();
   }

   // "   Fechar     " is the item's own caption, shown instead of its action's.
   MenuItemFechar = new QAction("   &Fechar     ", this);
   MenuItemFechar->setObjectName("MenuItemFechar");
   MenuItemFechar->setToolTip(ui->ActionClose->toolTip());
   connect(MenuItemFechar, &QAction::triggered, ui->ActionClose, &QAction::trigger);
   ui->MainMenu->insertAction(ui->MenuItemAjuda->menuAction(), MenuItemFechar);

   QMenu* ajuda = ui->MenuItemAjuda;
   ajuda->addAction(ItemDeMenu(ui->ActionSobreLivro, "SobreoLivro1"));
   ajuda->addAction(ItemDeMenu(ui->ActionSobreAutores, "SobreosAutores1"));
   ajuda->addAction(ItemDeMenu(ui->ActionSobrePrograma, "SobreoProgramaQuelvar1"));
   ajuda->addSeparator()->setObjectName("N2");
   QAction* manual = ItemDeMenu(ui->ActionManual, "ManualdoUsurio1");
   // The menu shows the key too; there it acts only while the menu is open,
   // everywhere else the watcher above answers it.
   manual->setShortcut(f1);
   manual->setShortcutContext(Qt::WidgetShortcut);
   ajuda->addAction(manual);

   connect(ui->ActionClose, &QAction::triggered, this, &TFormMain::ActionCloseExecute);
   connect(ui->ActionSobreLivro, &QAction::triggered, this, &TFormMain::ActionSobreLivroExecute);
   connect(ui->ActionSobreAutores, &QAction::triggered, this,
           &TFormMain::ActionSobreAutoresExecute);
   connect(ui->ActionSobrePrograma, &QAction::triggered, this,
           &TFormMain::ActionSobreProgramaExecute);
   connect(ui->ActionManual, &QAction::triggered, this, &TFormMain::ActionManualExecute);

   // The client area has a fixed size; the window offers no maximise or minimise box.
   setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint);
   layout()->setSizeConstraint(QLayout::SetFixedSize);
   ui->MainMenu->installEventFilter(this);
   // F10 and a tap of Alt open the menu bar; the bar owns its watcher.
   new TTecladoMenu(ui->MainMenu);
}

// Centred on the screen, as the first window of the program.
void TFormMain::Centraliza() {
   adjustSize();
   // On a short screen (a laptop at 150 %) the panel gives up height, never
   // below the logo with the tool bar's room above and below it, so that the
   // frame fits; elsewhere it keeps its designed size.
   const int excesso = height() - TPosicaoJanela::AlturaLivre(this);
   if (excesso > 0) {
      QWidget* painel = ui->PanelMain;
      const int barra = ui->ToolBar->geometry().bottom() + 1;
      const int minima = ui->ImageLogo->height() + 2 * barra;
      painel->setFixedHeight(std::max(minima, painel->height() - excesso));
      adjustSize();
      FormResize();
   }
   // The client area centred, as the program has always opened.
   TPosicaoJanela::Move(
       this, TPosicaoJanela::Centrada(TPosicaoJanela::AreaDisponivel(this), size(), 0, 0));
}

namespace {
// An item's hint: its menu's, or one set on the item itself (an action
// without one answers its caption, which is no hint).
QString Dica(const QAction* item) {
   if (!item)
      return {};
   if (item->menu() && !item->menu()->toolTip().isEmpty())
      return item->menu()->toolTip();
   const QString dica = item->toolTip();
   const QString legenda = TextoSemMnemonico(item->text());
   return dica.trimmed() == legenda.trimmed() ? QString() : dica;
}
}  // namespace

bool TFormMain::eventFilter(QObject* objeto, QEvent* evento) {
   if (objeto == ui->MainMenu && evento->type() == QEvent::ToolTip) {
      const auto* ajuda = static_cast<QHelpEvent*>(evento);
      const QString dica = Dica(ui->MainMenu->actionAt(ajuda->pos()));
      if (dica.isEmpty())
         QToolTip::hideText();
      else
         QToolTip::showText(ajuda->globalPos(), dica, ui->MainMenu);
      return true;
   }
   return QMainWindow::eventFilter(objeto, evento);
}

// A menu item bound to an action: it shows the action's caption and runs it.
QAction* TFormMain::ItemDeMenu(QAction* acao, const char* nome) {
   auto* item = new QAction(acao->icon(), acao->text(), this);
   item->setObjectName(nome);
   item->setToolTip(acao->toolTip());
   connect(item, &QAction::triggered, acao, &QAction::trigger);
   return item;
}

QMenuBar* TFormMain::MainMenu() const {
   return ui->MainMenu;
}

bool TFormMain::LeArranjos() {
   VTBDado* bdado = DLL_NewObjBDado(apl.get());
   if (!bdado)
      return false;
   try {
      const bool sucesso = bdado->LeArranjos();
      // Cleared before the delete, so a destructor that raises is not run twice.
      VTBDado* liberar = bdado;
      bdado = nullptr;
      delete liberar;
      return sucesso;
   } catch (const std::exception&) {
      try {
         delete bdado;
      } catch (const std::exception&) {
      }
      Aviso("Erro na leitura dos arranjos cadastrados");
      return false;
   }
}

void TFormMain::MontaMainMenu() {
   QMenuBar* menu = ui->MainMenu;
   menu->removeAction(ui->MenuItemAjuda->menuAction());
   const FabricaJanela fabricas[] = {
       DLL_NewFormMod01, DLL_NewFormMod03, DLL_NewFormMod02, DLL_NewFormMod05, DLL_NewFormMod04,
   };
   // Each factory appends its module's item; its answer, null included, is kept.
   for (FabricaJanela fabrica : fabricas)
      lisForm.push_back(fabrica(this, apl.get(), menu));
   menu->addMenu(ui->MenuItemAjuda);
}

void TFormMain::FormResize() {
   const QWidget* painel = ui->PanelMain;
   QWidget* logo = ui->ImageLogo;
   int top = (painel->height() - logo->height()) / 2;
   int left = (painel->width() - logo->width()) / 2;
   if (top < 0)
      top = 0;
   if (left < 0)
      left = 0;
   logo->move(left, top);
}

void TFormMain::resizeEvent(QResizeEvent* event) {
   QMainWindow::resizeEvent(event);
   FormResize();
}

void TFormMain::showEvent(QShowEvent* event) {
   QMainWindow::showEvent(event);
   FormResize();
}

void TFormMain::ActionCloseExecute() {
   close();
}

// A help window is made anew on every command and frees itself when closed.
void TFormMain::AbreJanelaAjuda(FabricaJanela fabrica) {
   if (TForm* janela = fabrica(this, apl.get(), ui->MainMenu))
      janela->show();
}

void TFormMain::ActionSobreLivroExecute() {
   AbreJanelaAjuda(DLL_NewFormLivro);
}

void TFormMain::ActionSobreAutoresExecute() {
   AbreJanelaAjuda(DLL_NewFormAutores);
}

void TFormMain::ActionSobreProgramaExecute() {
   AbreJanelaAjuda(DLL_NewFormPrograma);
}

void TFormMain::ActionManualExecute() {
   AbreJanelaAjuda(DLL_NewFormManual);
}
