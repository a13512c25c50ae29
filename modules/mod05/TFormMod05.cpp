// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod05.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "AcessoMod05.h"
#include "DadosArquivoMod05.h"
#include "Funcao.h"
#include "Globais.h"
#include "Rtl.h"
#include "TFormBdadolt.h"
#include "TFormResultados.h"
#include "TPosicaoJanela.h"
#include "TRedeTrifasica.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTArranjos.h"
#include "VTInfoset.h"
#include "strTensoesCorrentes.h"
#include "ui_TFormMod05.h"

namespace {
QString Q(const std::string& s) {
   return QString::fromStdString(s);
}

std::string Texto(const QLineEdit* edit) {
   return edit->text().toStdString();
}

QString TextoFase(int32_t fase) {
   return QString::fromStdString(TLigacaoWattimetros::FaseAsString(fase));
}
}  // namespace

TFormMod05::TFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormMod05>()),
      objApl(apl),
      arranjos(BuscaObjeto<VTArranjos>(apl)),
      infoset(BuscaObjeto<VTInfoset>(apl)),
      pastaEstudos("/Estudos/TrifasicosDeseq"),
      rede(std::make_unique<TRedeTrifasica>()),
      protocolo(infoset, NumModulo, NumSubmodulo, pastaEstudos, DadosArquivoMod05::Tamanho) {
   ui->setupUi(this);
   // Tab reaches the tool bar's buttons, which act on Space and Enter.
   BotoesPeloTeclado(ui->ToolBar1);
   DefineAtalho(ui->ActionClose, QKeySequence(Qt::CTRL | Qt::Key_W));
   DefineAtalho(ui->ActionLerArquivo, QKeySequence(Qt::CTRL | Qt::Key_O));
   DefineAtalho(ui->ActionSalvarArquivo, QKeySequence(Qt::CTRL | Qt::Key_S));
   DefineAtalho(ui->ActionCalcularRede, QKeySequence(Qt::CTRL | Qt::Key_R));
   // The database opens from the main menu and from this window alike.
   ui->ActionBDMatZ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
   addAction(ui->ActionBDMatZ);

   // The menu changes bars but stays this window's object, so its actions
   // keep running this window's handlers.
   ui->MainMenuMod05->removeAction(ui->MenuItemMod05->menuAction());
   ui->MainMenuMod05->hide();
   if (menu)
      menu->addMenu(ui->MenuItemMod05);

   grupoLigacao = new QButtonGroup(this);
   grupoLigacao->addButton(ui->RadioEstrelaIsolada,
                           static_cast<int>(TLigacaoCarga::EstrelaIsolada));
   grupoLigacao->addButton(ui->RadioEstrelaAterrada,
                           static_cast<int>(TLigacaoCarga::EstrelaAterrada));
   grupoLigacao->addButton(ui->RadioTriangulo, static_cast<int>(TLigacaoCarga::Triangulo));
   ui->RadioEstrelaIsolada->setChecked(true);

   MontaEditsTrecho();
   NomeiaGruposInternos(this);
   NomeiaValores();
   AjustaLarguras();
   IniciaComboBoxArranjo();
   // Sized with every row shown, so that the grounded star's rows fit too.
   layout()->activate();
   setFixedSize(sizeHint());
   // Centred on the screen's free area, the whole frame inside it.
   TPosicaoJanela::Move(this, TPosicaoJanela::Centrada(TPosicaoJanela::AreaDisponivel(this),
                                                       TPosicaoJanela::TamanhoExterno(this), 0, 0));
   AtualizaComponentesPelaLigacaoCarga();
   rede->wattimetros.DefinePelaLigacao(rede->ligacaoCarga);
   AtualizaComponentesWattimetros();

   connect(ui->ActionBDMatZ, &QAction::triggered, this, &TFormMod05::ActionBDMatZExecute);
   connect(ui->ActionCalcularRede3F, &QAction::triggered, this,
           &TFormMod05::ActionCalcularRede3FExecute);
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod05::ActionCloseExecute);
   connect(ui->ActionLerArquivo, &QAction::triggered, this, &TFormMod05::ActionLerArquivoExecute);
   connect(ui->ActionSalvarArquivo, &QAction::triggered, this,
           &TFormMod05::ActionSalvarArquivoExecute);
   connect(ui->ActionCalcularRede, &QAction::triggered, this,
           &TFormMod05::ActionCalcularRedeExecute);
   // Only the student's choices run the rules; the code sets these controls freely.
   connect(grupoLigacao, &QButtonGroup::idClicked, this, &TFormMod05::RadioGroupLigCargaClick);
   connect(ui->ComboBoxCorrW1, &QComboBox::activated, this, &TFormMod05::ComboBoxCorrW1Change);
   connect(ui->ComboBoxCorrW2, &QComboBox::activated, this, &TFormMod05::ComboBoxCorrW2Change);
   connect(ui->ComboBoxArranjo, &QComboBox::activated, this, &TFormMod05::ComboBoxArranjoChange);
   // A choice made with a list closed is said, with what it did to the rest.
   SegueEscolhas(ui->CBoxSeqFase);
   for (int k = 0; k < 2; ++k) {
      SegueEscolhas(k == 0 ? ui->ComboBoxCorrW1 : ui->ComboBoxCorrW2, [this, k] {
         return bobinaEscolhida == k ? TLigacaoWattimetros::EfeitoDaEscolha(
                                           wattimetrosAntes, rede->wattimetros, k, faseEscolhida)
                                     : std::string();
      });
   }
   SegueEscolhas(ui->ComboBoxArranjo, [this] {
      return editsTrecho[0]->text().isEmpty() ? std::string() : MsgMatrizPreenchida;
   });
   connect(ui->ButtonInserirTrechoAtual, &QPushButton::clicked, this,
           &TFormMod05::ButtonInserirTrechoAtualClick);
   connect(ui->ButtonReiniciarTrechoAtual, &QPushButton::clicked, this,
           &TFormMod05::ButtonReiniciarTrechoAtualClick);
   connect(ui->ButtonReiniciarRede, &QPushButton::clicked, this,
           &TFormMod05::ButtonReiniciarRedeClick);
}

TFormMod05::~TFormMod05() = default;

TFormResultados* TFormMod05::PM_GetFormResultados() const {
   return formResultados.data();
}

void TFormMod05::MontaEditsTrecho() {
   editsTrecho = {ui->EditR00, ui->EditX00, ui->EditR01, ui->EditX01, ui->EditR02, ui->EditX02,
                  ui->EditR10, ui->EditX10, ui->EditR11, ui->EditX11, ui->EditR12, ui->EditX12,
                  ui->EditR20, ui->EditX20, ui->EditR21, ui->EditX21, ui->EditR22, ui->EditX22};
}

// Every value tells a screen reader what it holds, from its row and column
// headers; a label that names one control whole is its buddy, and one that
// stands for two (the voltage's magnitude and angle) is none: the screen reader
// would read it instead of either name.
void TFormMod05::NomeiaValores() {
   const QString tensao = QStringLiteral("VAN");
   ui->EditVanMod->setAccessibleName(
       NomeDeValor(tensao, QStringLiteral("módulo"), QStringLiteral("V"), kPapelFornecido));
   ui->EditVanFas->setAccessibleName(
       NomeDeValor(tensao, QStringLiteral("fase"), QStringLiteral("°"), kPapelFornecido));
   NomeiaCarga();
   const QLabel* linhas[3] = {ui->LabelLinha1, ui->LabelLinha2, ui->LabelLinha3};
   const QLabel* colunas[3] = {ui->LabelColuna1, ui->LabelColuna2, ui->LabelColuna3};
   const QString unidade = QStringLiteral("ohm/km");
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j) {
         const QString z = QStringLiteral("Z do trecho linha %1 coluna %2")
                               .arg(linhas[i]->text(), colunas[j]->text());
         const int k = (i * dimensao + j) * 2;
         editsTrecho[k]->setAccessibleName(
             NomeDeValor(z, QStringLiteral("R"), unidade, kPapelEntrada));
         editsTrecho[k + 1]->setAccessibleName(
             NomeDeValor(z, QStringLiteral("X"), unidade, kPapelEntrada));
      }
   }
}

// The load's rows are named after their labels, which the connection changes.
void TFormMod05::NomeiaCarga() {
   const struct {
      const QLabel* rotulo;
      QLineEdit* r;
      QLineEdit* x;
   } linhas[] = {{ui->LabelZA, ui->EditRa, ui->EditXa},
                 {ui->LabelZB, ui->EditRb, ui->EditXb},
                 {ui->LabelZC, ui->EditRc, ui->EditXc},
                 {ui->LabelZN, ui->EditRn, ui->EditXn}};
   const QString unidade = QStringLiteral("ohm");
   for (const auto& l : linhas) {
      l.r->setAccessibleName(
          NomeDeValor(l.rotulo->text(), QStringLiteral("R"), unidade, kPapelEntrada));
      l.x->setAccessibleName(
          NomeDeValor(l.rotulo->text(), QStringLiteral("X"), unidade, kPapelEntrada));
   }
}

// Each edit fits the widest text its format gives; where a case holds values
// wider than the format's own width, it is widened for the widest of them.
void TFormMod05::AjustaLarguras() {
   AjustaEditValor(ui->EditVanMod, g_fmt_tensao_v);
   AjustaEditTexto(ui->EditVanMod, "-999999.999");
   AjustaEditValor(ui->EditVanFas, g_fmt_angulo_grau);
   for (QLineEdit* e : {ui->EditRa, ui->EditXa, ui->EditRb, ui->EditXb, ui->EditRc, ui->EditXc,
                        ui->EditRn, ui->EditXn}) {
      AjustaEditValor(e, g_fmt_imped_ohm);
      AjustaEditTexto(e, "-99999.99999");
   }
   for (QLineEdit* e : editsTrecho) {
      AjustaEditValor(e, g_fmt_imped_ohm);
      AjustaEditTexto(e, "-99.99999");
   }
   AjustaEditTexto(ui->EditComprimento, "99999.999");
   AjustaEditTexto(ui->EditNumTrechos, "99999");
   AjustaEditTexto(ui->EditCorrW3, "WW");
   AjustaEditTexto(ui->EditPontoComumBV, "WW");
   // An edit's own size hint is some seventeen characters wide: each keeps
   // the width it was sized for, so the window is no wider than its values.
   for (QLineEdit* e : findChildren<QLineEdit*>()) {
      if (e->property("textoMaisLargo").isValid())
         e->setFixedWidth(e->minimumWidth());
   }
}

// ---- menu -------------------------------------------------------------------------

void TFormMod05::ActionBDMatZExecute() {
   AbreEditorArranjos();
}

void TFormMod05::AbreEditorArranjos() {
   {
      // The editor changes the shared list in place; it lives for this one showing.
      TFormBdadolt editor(this, objApl, nullptr);
      // Modal to the main window only: the help viewers stay usable.
      ExecutaModal(editor);
   }
   // It may have deleted arrangements the drop-down still offers.
   IniciaComboBoxArranjo();
}

void TFormMod05::ActionCalcularRede3FExecute() {
   IniciaDados();
   show();
   raise();
   activateWindow();
}

void TFormMod05::ActionCloseExecute() {
   close();
}

// ---- data of a new network ----------------------------------------------------------

void TFormMod05::IniciaDados() {
   numEditsTrecho = dimensao * dimensao * 2;
   rede->IniciaDados();
   const TTextosRede textos = rede->Textos();
   ui->EditVanMod->setText(Q(textos.vanMod));
   ui->EditVanFas->setText(Q(textos.vanFas));

   ui->EditComprimento->setText(QStringLiteral("0."));

   ui->CBoxSeqFase->setCurrentIndex(rede->seqFase);
   grupoLigacao->button(static_cast<int>(rede->ligacaoCarga))->setChecked(true);
   AtualizaComponentesPelaLigacaoCarga();

   rede->wattimetros.DefinePelaLigacao(rede->ligacaoCarga);
   AtualizaComponentesWattimetros();

   ReiniciaRede();
}

void TFormMod05::IniciaComboBoxArranjo() {
   QComboBox* combo = ui->ComboBoxArranjo;
   combo->clear();
   if (arranjos) {
      if (std::vector<VTArranjo*>* lista = arranjos->PM_GetLista()) {
         std::vector<VTArranjo*> ordem;
         for (VTArranjo* a : *lista) {
            if (a)
               ordem.push_back(a);
         }
         std::stable_sort(ordem.begin(), ordem.end(), [](const VTArranjo* a, const VTArranjo* b) {
            return AnsiCompareIC(a->TipoRede, b->TipoRede) < 0;
         });
         for (VTArranjo* a : ordem)
            combo->addItem(QString::fromStdString(a->TipoRede),
                           QVariant::fromValue(static_cast<void*>(a)));
      }
   }
   combo->setCurrentIndex(-1);
}

// ---- load and wattmeters -------------------------------------------------------------

TLigacaoCarga TFormMod05::LigacaoNaTela() const {
   return static_cast<TLigacaoCarga>(grupoLigacao->checkedId());
}

void TFormMod05::AtualizaComponentesPelaLigacaoCarga() {
   const TLigacaoCarga ligacao = LigacaoNaTela();
   rede->ligacaoCarga = ligacao;
   rede->wattimetros.numWattimetros = TLigacaoWattimetros::NumWattimetros(ligacao);
   if (ligacao < TLigacaoCarga::EstrelaIsolada || ligacao > TLigacaoCarga::Triangulo)
      return;
   const bool triangulo = ligacao == TLigacaoCarga::Triangulo;
   ui->LabelZA->setText(triangulo ? QStringLiteral("ZAB") : QStringLiteral("ZA"));
   ui->LabelZB->setText(triangulo ? QStringLiteral("ZBC") : QStringLiteral("ZB"));
   ui->LabelZC->setText(triangulo ? QStringLiteral("ZCA") : QStringLiteral("ZC"));
   NomeiaCarga();
   TabNoBotaoMarcado(grupoLigacao->buttons());
   const bool aterrada = ligacao == TLigacaoCarga::EstrelaAterrada;
   for (QWidget* w : std::initializer_list<QWidget*>{ui->LabelZN, ui->EditRn, ui->EditXn,
                                                     ui->LabelCorrW3, ui->EditCorrW3})
      w->setVisible(aterrada);
}

void TFormMod05::RadioGroupLigCargaClick() {
   AtualizaComponentesPelaLigacaoCarga();
   rede->wattimetros.DefinePelaLigacao(rede->ligacaoCarga);
   AtualizaComponentesWattimetros();
}

void TFormMod05::AtualizaComponentesWattimetros() {
   TLigacaoWattimetros& w = rede->wattimetros;
   ui->ComboBoxCorrW1->setCurrentIndex(w.faseBobina[0]);
   ui->ComboBoxCorrW2->setCurrentIndex(w.faseBobina[1]);
   ui->EditCorrW3->setText(TextoFase(w.faseBobina[2]));
   w.AtualizaFaseComum();
   ui->EditPontoComumBV->setText(TextoFase(w.faseComum));
}

int32_t TFormMod05::FaseBobinaCorrente(int k) const {
   switch (k) {
      case 0:
         return ui->ComboBoxCorrW1->currentIndex();
      case 1:
         return ui->ComboBoxCorrW2->currentIndex();
      case 2:
         return TLigacaoWattimetros::FaseAsInt(ui->EditCorrW3->text().toStdString());
      default:
         return -1;
   }
}

void TFormMod05::ComboBoxCorrW1Change(int indice) {
   wattimetrosAntes = rede->wattimetros;
   bobinaEscolhida = 0;
   faseEscolhida = indice;
   rede->wattimetros.MudaW1(indice);
   AtualizaComponentesWattimetros();
}

void TFormMod05::ComboBoxCorrW2Change(int indice) {
   wattimetrosAntes = rede->wattimetros;
   bobinaEscolhida = 1;
   faseEscolhida = indice;
   rede->wattimetros.MudaW2(indice);
   AtualizaComponentesWattimetros();
}

// ---- network sections ---------------------------------------------------------------------

void TFormMod05::ComboBoxArranjoChange(int indice) {
   QComboBox* combo = ui->ComboBoxArranjo;
   if (indice < 0 || indice >= combo->count()) {
      ReiniciaTrechoAtual();
      return;
   }
   // The item's arrangement is used only while the shared list still holds it.
   auto* arranjo = static_cast<VTArranjo*>(combo->itemData(indice).value<void*>());
   std::vector<VTArranjo*>* lista = arranjos ? arranjos->PM_GetLista() : nullptr;
   if (!arranjo || !lista || std::find(lista->begin(), lista->end(), arranjo) == lista->end()) {
      ReiniciaTrechoAtual();
      return;
   }
   const TTextosTrecho textos = TRedeTrifasica::TextosTrecho(arranjo->R, arranjo->X);
   for (size_t k = 0; k < editsTrecho.size(); ++k)
      editsTrecho[k]->setText(Q(textos.rx[k]));
}

const std::string TFormMod05::MsgLimiteTrechos = "A rede já tem o número máximo de trechos (" +
                                                 std::to_string(TRedeTrifasica::MaxTrechos) +
                                                 "): o trecho atual não foi inserido.";

// The section goes in with the values its edits show; the edits keep them,
// so pressing again adds the same section once more. A network already at
// its most sections takes none and says so.
void TFormMod05::InsereTrechoAtual() {
   TTextosTrecho trecho;
   trecho.comprimento = Texto(ui->EditComprimento);
   for (size_t k = 0; k < editsTrecho.size(); ++k)
      trecho.rx[k] = Texto(editsTrecho[k]);
   if (!rede->InsereTrecho(trecho)) {
      Aviso(MsgLimiteTrechos);
      return;
   }
   ui->EditNumTrechos->setText(QString::number(rede->numTrechos));
}

void TFormMod05::ReiniciaTrechoAtual() {
   ui->EditComprimento->setText(QStringLiteral("0."));
   ui->ComboBoxArranjo->setCurrentIndex(-1);
   for (QLineEdit* e : editsTrecho)
      e->clear();
}

void TFormMod05::ReiniciaRede() {
   rede->ReiniciaRede();
   ui->EditNumTrechos->setText(QStringLiteral("0"));
   ReiniciaTrechoAtual();
}

void TFormMod05::ButtonInserirTrechoAtualClick() {
   InsereTrechoAtual();
}

void TFormMod05::ButtonReiniciarTrechoAtualClick() {
   ReiniciaTrechoAtual();
}

void TFormMod05::ButtonReiniciarRedeClick() {
   ReiniciaRede();
}

// ---- calculation -------------------------------------------------------------------------

std::array<std::array<QLineEdit*, 2>, 4> TFormMod05::EditsCarga() const {
   return {{{ui->EditRa, ui->EditXa},
            {ui->EditRb, ui->EditXb},
            {ui->EditRc, ui->EditXc},
            {ui->EditRn, ui->EditXn}}};
}

// The input the calculation and the save read from the controls when they run.
void TFormMod05::LeDadosDaTela() {
   rede->seqFase = ui->CBoxSeqFase->currentIndex() == 0 ? SequenciaDireta : SequenciaInversa;
   rede->ligacaoCarga = LigacaoNaTela();
   TTextosRede textos;
   textos.vanMod = Texto(ui->EditVanMod);
   textos.vanFas = Texto(ui->EditVanFas);
   const auto edits = EditsCarga();
   for (size_t k = 0; k < edits.size(); ++k) {
      for (size_t p = 0; p < 2; ++p)
         textos.carga[k][p] = Texto(edits[k][p]);
   }
   rede->LeTextos(textos);
}

void TFormMod05::MostraTextos(const TTextosRede& textos) {
   ui->EditVanMod->setText(Q(textos.vanMod));
   ui->EditVanFas->setText(Q(textos.vanFas));
   const auto edits = EditsCarga();
   for (size_t k = 0; k < edits.size(); ++k) {
      for (size_t p = 0; p < 2; ++p)
         edits[k][p]->setText(Q(textos.carga[k][p]));
   }
}

void TFormMod05::ActionCalcularRedeExecute() {
   if (rede->numTrechos == 0) {
      Aviso(MsgSemTrecho);
      return;
   }
   LeDadosDaTela();
   if (rede->Calcula() != TRedeTrifasica::TSolucao::Ok) {
      // Generator voltages and zero currents are no results: nothing is shown.
      Aviso(MsgSemSolucao);
      return;
   }
   hide();
   ExibeResultados();
   show();
   raise();
   activateWindow();
}

void TFormMod05::ExibeResultados() {
   if (!resultados)
      resultados = std::make_unique<strTensoesCorrentes>();
   *resultados = rede->Resultados();
   // Its one owner is this window's owner, so that it hangs from the main
   // window; a network window without an owner owns it itself.
   if (!formResultados)
      formResultados = new TFormResultados(parentWidget() ? parentWidget() : this, objApl);
   formResultados->ResultadosVI(resultados.get());
   // Said by the results window once it is up: until then it is hidden, and
   // so is this window, and a hidden window has no voice.
   formResultados->AnunciaAoAbrir(MsgResultadosProntos);
   ExecutaModal(*formResultados);
}

// ---- study-case file -------------------------------------------------------------------

void TFormMod05::ActionSalvarArquivoExecute() {
   if (rede->numTrechos == 0) {
      Aviso(MsgSemTrecho);
      return;
   }
   if (!protocolo.SalvaArquivo(this,
                               [this](const std::string& path) { return SalvaArquivo(path); }))
      return;
   show();
   raise();
   activateWindow();
}

// Saves the load as typed (not the open phases or the star of a delta that a
// calculation used). False when the file could not be written, or when the
// network holds a value the program would refuse to read back.
bool TFormMod05::SalvaArquivo(const std::string& path) {
   LeDadosDaTela();
   if (!rede->RegistroLegivel())
      return false;
   return protocolo.Grava(rede->Registro(), path);
}

void TFormMod05::ActionLerArquivoExecute() {
   if (!protocolo.AbreArquivo(this, [this](const std::string& path) { return LeArquivo(path); }))
      return;
   activateWindow();
   setFocus();
}

// False when the file cannot be read as this window's record (not opened,
// short, a value not finite, a choice out of range); a record of another
// module shows its message and answers true. Either way nothing on screen
// changes unless the network took the record.
bool TFormMod05::LeArquivo(const std::string& path) {
   return protocolo.LeArquivo(path, [this](const TRegistroCaso& registro) {
      if (!rede->LeRegistro(registro))
         return false;
      MostraRede();
      return true;
   });
}

void TFormMod05::MostraRede() {
   ReiniciaTrechoAtual();
   ui->CBoxSeqFase->setCurrentIndex(rede->seqFase);
   if (QAbstractButton* radio = grupoLigacao->button(static_cast<int>(rede->ligacaoCarga)))
      radio->setChecked(true);
   ui->EditNumTrechos->setText(QString::number(rede->numTrechos));
   MostraTextos(rede->Textos());
   AtualizaComponentesPelaLigacaoCarga();
   AtualizaComponentesWattimetros();
}
