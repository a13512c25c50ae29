// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod04.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <algorithm>

#include "DadosArquivoMod04.h"
#include "Fasor.h"
#include "Funcao.h"
#include "TPosicaoJanela.h"
#include "TRadioGroup.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTFasores.h"
#include "VTInfoset.h"
#include "ui_TFormMod04.h"

namespace {
const std::string kPastaEstudos = "/Estudos/Conversao";

std::string Texto(const QLineEdit* edit) {
   return edit->text().toStdString();
}
}  // namespace

TFormMod04::TFormMod04(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormMod04>()),
      NumModulo(DadosArquivoMod04::NumModuloMod04),
      NumSubmodulo(DadosArquivoMod04::NumSubmoduloMod04),
      objApl(apl),
      infoset(BuscaObjeto<VTInfoset>(apl)),
      objFasores(BuscaObjeto<VTFasores>(apl)),
      pastaEstudos(kPastaEstudos),
      protocolo(infoset, NumModulo, NumSubmodulo, pastaEstudos, DadosArquivoMod04::Tamanho) {
   ui->setupUi(this);

   // The item lives in the main menu from now on; this window keeps owning it.
   ui->MainMenuMod04->removeAction(ui->MenuItemMod04);
   ui->MainMenuMod04->hide();
   if (menu)
      menu->addAction(ui->MenuItemMod04);

   // The phasor window is this window's child, and goes with it.
   formFasor = DLL_NewFormFasor(this, objApl);

   MontaVetoresEdit();
   CriaGruposRadio();

   connect(ui->MenuItemMod04, &QAction::triggered, this, &TFormMod04::ActionFornecerDadosExecute);
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod04::ActionCloseExecute);
   connect(ui->ActionLerArquivo, &QAction::triggered, this, &TFormMod04::ActionLerArquivoExecute);
   connect(ui->ActionSalvarArquivo, &QAction::triggered, this,
           &TFormMod04::ActionSalvarArquivoExecute);
   connect(ui->ButtonFechar, &QPushButton::clicked, this, &TFormMod04::ActionCloseExecute);
   connect(ui->ButtonLimparCampos, &QPushButton::clicked, this,
           &TFormMod04::ActionLimparCamposExecute);
   connect(ui->ButtonCopiaMatrizDestino, &QPushButton::clicked, this,
           &TFormMod04::ActionCopiaMatrizDestinoNaOrigemExecute);
   connect(ui->ButtonConverter, &QPushButton::clicked, this, &TFormMod04::ActionConverterExecute);
   // Enter in an origin value converts, as "Converter" does, without Tabbing to it.
   for (QLineEdit* edit : editOrigem)
      connect(edit, &QLineEdit::returnPressed, ui->ButtonConverter, &QPushButton::click);
   BotoesPeloTeclado(ui->ToolBar1);
   // The outcome of a conversion stands at the tool bar's far end, where it
   // takes no room from the values and moves no button.
   auto* espaco = new QWidget(ui->ToolBar1);
   espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
   ui->ToolBar1->addWidget(espaco);
   labelResultado = new QLabel(ui->ToolBar1);
   labelResultado->setObjectName(QStringLiteral("LabelResultado"));
   labelResultado->setContentsMargins(6, 0, 6, 0);
   acaoResultado = ui->ToolBar1->addWidget(labelResultado);
   // The keys the program's windows share, and keys in their spirit for the rest.
   DefineAtalho(ui->ActionLerArquivo, QKeySequence(Qt::CTRL | Qt::Key_O));
   DefineAtalho(ui->ActionSalvarArquivo, QKeySequence(Qt::CTRL | Qt::Key_S));
   DefineAtalho(ui->ActionClose, QKeySequence(Qt::CTRL | Qt::Key_W));
   DefineAtalho(ui->ButtonConverter, QKeySequence(Qt::CTRL | Qt::Key_R));
   DefineAtalho(ui->ButtonLimparCampos, QKeySequence(Qt::CTRL | Qt::Key_L));
   DefineAtalho(ui->ButtonCopiaMatrizDestino, QKeySequence(Qt::CTRL | Qt::Key_M));
   // The display forms' groups have no caption: they are named after what they shape.
   ui->RadioGroupSeqDPolarRet->setAccessibleName(QStringLiteral("Forma da sequência de origem"));
   ui->RadioGroupMatDPolarRet->setAccessibleName(QStringLiteral("Forma da matriz de origem"));
   ui->RadioGroupSeqRPolarRet->setAccessibleName(QStringLiteral("Forma da sequência de destino"));
   ui->RadioGroupMatRPolarRet->setAccessibleName(QStringLiteral("Forma da matriz de destino"));
   // Both boxes follow their changes, by the student or by the code.
   connect(ui->CheckBoxSeq, &QCheckBox::toggled, this,
           &TFormMod04::ActionAtualizaHabilitacaoControlesExecute);
   connect(ui->CheckBoxMat, &QCheckBox::toggled, this,
           &TFormMod04::ActionAtualizaHabilitacaoControlesExecute);
   connect(rgCompD, &TRadioGroup::ItemIndexChanged, this,
           &TFormMod04::ActionAtualizaRGResultadosExecute);
   connect(rgCompR, &TRadioGroup::ItemIndexChanged, this,
           &TFormMod04::ActionAtualizaRGDadosExecute);
   // A new display form changes no value or text, only what the pairs are headed.
   for (TRadioGroup* forma : {rgSeqD, rgSeqR, rgMatD, rgMatR})
      connect(forma, &TRadioGroup::ItemIndexChanged, this, &TFormMod04::AtualizaCabecalhosPares);

   IniciaDados();
   for (QLineEdit* edit : editDestino)
      edit->setReadOnly(true);
   DimensionaValores();
   Posiciona();
}

TFormMod04::~TFormMod04() = default;

// Every edit is as wide as the widest text of fmtNumero at the window's font
// (any edit may hold a magnitude or a real or imaginary part), and no wider:
// two panels of six columns stand side by side. Where the font is so wide
// that the window would not fit a 1280-pixel screen, the window's font is
// made a little smaller until it does; the edits are sized again each time.
void TFormMod04::DimensionaValores() {
   constexpr int kLarguraMaxima = 1270;  // a 1280-pixel screen, less a window frame
   // The origin stands above the destination: the radio groups keep to the
   // height of their row, or the two panels would not fit an 800-pixel screen.
   for (QGroupBox* grupo :
        {ui->RadioGroupCompD, ui->RadioGroupCompR, ui->RadioGroupSeqDPolarRet,
         ui->RadioGroupSeqRPolarRet, ui->RadioGroupMatDPolarRet, ui->RadioGroupMatRPolarRet})
      grupo->layout()->setContentsMargins(6, 1, 6, 1);
   const std::string maisLargo =
       DoubleToStr(caso.Conversor().fmtNumero, TConversor::ValorMaisLargo, '.');
   for (int tentativa = 0;; ++tentativa) {
      for (auto* edits : {&editOrigem, &editDestino}) {
         for (QLineEdit* edit : *edits) {
            edit->setMinimumWidth(0);
            AjustaEditValor(edit, caso.Conversor().fmtNumero);
            AjustaEditTexto(edit, maisLargo);
            edit->setFixedWidth(edit->minimumWidth());
         }
      }
      // The rows' labels take the width of the longest component name, in the
      // sequence row too, so that the columns of both sections line up.
      const QFontMetrics fm(ui->LabelMatLinhaDX->font());
      int rotulo = 0;
      for (int sistema : {TConversor::Fase, TConversor::Simetricas, TConversor::Clarke})
         for (const std::string& nome : TConversor::Rotulos(sistema))
            rotulo = std::max(rotulo, fm.horizontalAdvance(QString::fromStdString(nome)) + 6);
      for (QLabel* l :
           {ui->LabelSeqLinhaD, ui->LabelMatLinhaDX, ui->LabelMatLinhaDY, ui->LabelMatLinhaDZ,
            ui->LabelSeqLinhaR, ui->LabelMatLinhaRX, ui->LabelMatLinhaRY, ui->LabelMatLinhaRZ})
         l->setFixedWidth(rotulo);
      layout()->activate();
      if (layout()->sizeHint().width() <= kLarguraMaxima || tentativa == 6)
         break;
      QFont menor = font();
      menor.setPointSizeF(menor.pointSizeF() - 0.5);
      setFont(menor);
   }
   // On a short screen (a laptop at 150 %) the origin and the destination
   // stand side by side instead of one above the other, so that the frame fits.
   if (!TPosicaoJanela::CabeNaAltura(this, layout()->sizeHint().height()))
      ui->LayoutPaineis->setDirection(QBoxLayout::LeftToRight);
   // The layout now knows how wide the values are; the window keeps that size.
   layout()->setSizeConstraint(QLayout::SetFixedSize);
   layout()->activate();
}

void TFormMod04::Posiciona() {
   // Centred with its offsets (90 up, 250 left), the whole frame inside the
   // screen's free area: on a small screen or beside a panel the offsets
   // would push the title bar out of reach.
   TPosicaoJanela::Move(this,
                        TPosicaoJanela::Centrada(TPosicaoJanela::AreaDisponivel(this),
                                                 TPosicaoJanela::TamanhoExterno(this), -250, -90));
}

void TFormMod04::MontaVetoresEdit() {
   const std::array<QLineEdit*, NumEdits> origem = {
       ui->EditD0A,  ui->EditD0B,  ui->EditD1A,  ui->EditD1B,  ui->EditD2A,  ui->EditD2B,
       ui->EditD00A, ui->EditD00B, ui->EditD01A, ui->EditD01B, ui->EditD02A, ui->EditD02B,
       ui->EditD10A, ui->EditD10B, ui->EditD11A, ui->EditD11B, ui->EditD12A, ui->EditD12B,
       ui->EditD20A, ui->EditD20B, ui->EditD21A, ui->EditD21B, ui->EditD22A, ui->EditD22B};
   const std::array<QLineEdit*, NumEdits> destino = {
       ui->EditR0A,  ui->EditR0B,  ui->EditR1A,  ui->EditR1B,  ui->EditR2A,  ui->EditR2B,
       ui->EditR00A, ui->EditR00B, ui->EditR01A, ui->EditR01B, ui->EditR02A, ui->EditR02B,
       ui->EditR10A, ui->EditR10B, ui->EditR11A, ui->EditR11B, ui->EditR12A, ui->EditR12B,
       ui->EditR20A, ui->EditR20B, ui->EditR21A, ui->EditR21B, ui->EditR22A, ui->EditR22B};
   editOrigem = origem;
   editDestino = destino;
}

void TFormMod04::CriaGruposRadio() {
   rgCompD = new TRadioGroup(ui->RadioGroupCompD);
   rgCompR = new TRadioGroup(ui->RadioGroupCompR);
   rgSeqD = new TRadioGroup(ui->RadioGroupSeqDPolarRet);
   rgSeqR = new TRadioGroup(ui->RadioGroupSeqRPolarRet);
   rgMatD = new TRadioGroup(ui->RadioGroupMatDPolarRet);
   rgMatR = new TRadioGroup(ui->RadioGroupMatRPolarRet);
}

void TFormMod04::IniciaDados() {
   rgCompD->SetItemIndex(TConversor::Fase);
   rgCompR->SetItemIndex(TConversor::Simetricas);
   ui->CheckBoxSeq->setChecked(true);
   ui->CheckBoxMat->setChecked(false);
   rgSeqD->SetItemIndex(TConversor::Polar);
   rgSeqR->SetItemIndex(TConversor::Polar);
   rgMatD->SetItemIndex(TConversor::Retangular);
   rgMatR->SetItemIndex(TConversor::Retangular);
   LimpaTEdit();
   AtualizaLabelsComponentes();
   AtualizaCabecalhosPares();
   ActionAtualizaHabilitacaoControlesExecute();
}

void TFormMod04::ActionFornecerDadosExecute() {
   show();
   raise();
   activateWindow();
   // The student starts typing in the first origin value; a window shown
   // again keeps the edit the student left.
   if (!qobject_cast<QLineEdit*>(focusWidget())) {
      for (QLineEdit* edit : editOrigem) {
         if (edit->isEnabled()) {
            edit->setFocus();
            break;
         }
      }
   }
}

void TFormMod04::ActionAtualizaHabilitacaoControlesExecute() {
   const bool seq = ui->CheckBoxSeq->isChecked();
   const bool mat = ui->CheckBoxMat->isChecked();
   ui->RadioGroupSeqDPolarRet->setEnabled(seq);
   ui->RadioGroupSeqRPolarRet->setEnabled(seq);
   ui->RadioGroupMatDPolarRet->setEnabled(mat);
   ui->RadioGroupMatRPolarRet->setEnabled(mat);
   ui->ButtonCopiaMatrizDestino->setEnabled(mat);
   for (int p = 0; p < NumEdits; ++p) {
      const bool ativo = p < PosMat(0, 0) ? seq : mat;
      editOrigem[static_cast<size_t>(p)]->setEnabled(ativo);
      editDestino[static_cast<size_t>(p)]->setEnabled(ativo);
   }
   ui->ButtonLimparCampos->setEnabled(seq || mat);
   ui->ButtonConverter->setEnabled(seq || mat);
   ui->RadioGroupCompD->setEnabled(true);
   ui->RadioGroupCompR->setEnabled(true);
   ui->ToolBar1->setEnabled(true);
}

void TFormMod04::ActionAtualizaRGResultadosExecute() {
   const int escolhido = rgCompD->ItemIndex();
   if (rgCompR->ItemIndex() == escolhido)
      rgCompR->SetItemIndex(TConversor::IndiceOutroGrupo(escolhido));
   AtualizaLabelsComponentes();
}

void TFormMod04::ActionAtualizaRGDadosExecute() {
   const int escolhido = rgCompR->ItemIndex();
   if (rgCompD->ItemIndex() == escolhido)
      rgCompD->SetItemIndex(TConversor::IndiceOutroGrupo(escolhido));
   AtualizaLabelsComponentes();
}

void TFormMod04::AtualizaLabelsComponentes() {
   const auto origem = TConversor::Rotulos(rgCompD->ItemIndex());
   const auto destino = TConversor::Rotulos(rgCompR->ItemIndex());
   ui->LabelCompDX->setText(QString::fromStdString(origem[0]));
   ui->LabelCompDY->setText(QString::fromStdString(origem[1]));
   ui->LabelCompDZ->setText(QString::fromStdString(origem[2]));
   ui->LabelCompRX->setText(QString::fromStdString(destino[0]));
   ui->LabelCompRY->setText(QString::fromStdString(destino[1]));
   ui->LabelCompRZ->setText(QString::fromStdString(destino[2]));
   // The matrix is headed by the same components along its columns and its rows.
   const std::array<QLabel*, 3> colunasD = {ui->LabelMatCompDX, ui->LabelMatCompDY,
                                            ui->LabelMatCompDZ};
   const std::array<QLabel*, 3> linhasD = {ui->LabelMatLinhaDX, ui->LabelMatLinhaDY,
                                           ui->LabelMatLinhaDZ};
   const std::array<QLabel*, 3> colunasR = {ui->LabelMatCompRX, ui->LabelMatCompRY,
                                            ui->LabelMatCompRZ};
   const std::array<QLabel*, 3> linhasR = {ui->LabelMatLinhaRX, ui->LabelMatLinhaRY,
                                           ui->LabelMatLinhaRZ};
   for (size_t k = 0; k < 3; ++k) {
      colunasD[k]->setText(QString::fromStdString(origem[k]));
      linhasD[k]->setText(QString::fromStdString(origem[k]));
      colunasR[k]->setText(QString::fromStdString(destino[k]));
      linhasR[k]->setText(QString::fromStdString(destino[k]));
   }
   AtualizaNomesAcessiveis();
}

namespace {
// A pair's part as its heading names it, for the value's accessible name.
QString NomeParte(int forma, int ab) {
   const QString parte =
       QString::fromStdString(TConversor::PartesPar(forma)[static_cast<size_t>(ab)]).toLower();
   return forma == TConversor::Polar ? parte : QStringLiteral("parte ") + parte;
}
}  // namespace

// Each value is named after the headings around it, as the student reads
// them: the sequence's component, or the matrix's row and column, the part of
// the pair its display form gives, and its side: "Matriz, linha A, coluna B,
// parte real, origem". Run again whenever a heading changes.
void TFormMod04::AtualizaNomesAcessiveis() {
   const struct {
      const std::array<QLineEdit*, NumEdits>* edits;
      const TRadioGroup* sistema;
      const TRadioGroup* formaSeq;
      const TRadioGroup* formaMat;
      const char* lado;
   } lados[] = {{&editOrigem, rgCompD, rgSeqD, rgMatD, "origem"},
                {&editDestino, rgCompR, rgSeqR, rgMatR, "destino"}};
   for (const auto& l : lados) {
      const auto nomes = TConversor::Rotulos(l.sistema->ItemIndex());
      const auto componente = [&](int k) {
         return QString::fromStdString(nomes[static_cast<size_t>(k)]);
      };
      const QString lado = QString::fromLatin1(l.lado);
      for (int k = 0; k < 3; ++k) {
         for (int ab = 0; ab < 2; ++ab) {
            (*l.edits)[static_cast<size_t>(PosSeq(k) + ab)]->setAccessibleName(
                QStringLiteral("Sequência %1, %2, %3")
                    .arg(componente(k), NomeParte(l.formaSeq->ItemIndex(), ab), lado));
         }
      }
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            for (int ab = 0; ab < 2; ++ab) {
               (*l.edits)[static_cast<size_t>(PosMat(i, j) + ab)]->setAccessibleName(
                   QStringLiteral("Matriz, linha %1, coluna %2, %3, %4")
                       .arg(componente(i), componente(j), NomeParte(l.formaMat->ItemIndex(), ab),
                            lado));
            }
         }
      }
   }
}

void TFormMod04::AtualizaCabecalhosPares() {
   const struct {
      const char* prefixo;  // the headings are named after their edits: LabelSeqD0A over EditD0A
      const TRadioGroup* forma;
   } grupos[] = {
       {"LabelSeqD", rgSeqD}, {"LabelSeqR", rgSeqR}, {"LabelMatD", rgMatD}, {"LabelMatR", rgMatR}};
   for (const auto& g : grupos) {
      const auto partes = TConversor::PartesPar(g.forma->ItemIndex());
      for (int k = 0; k < 3; ++k) {
         for (int ab = 0; ab < 2; ++ab) {
            const QString nome =
                QString("%1%2%3").arg(g.prefixo).arg(k).arg(QChar(ab == 0 ? 'A' : 'B'));
            if (auto* rotulo = findChild<QLabel*>(nome))
               rotulo->setText(QString::fromStdString(partes[static_cast<size_t>(ab)]));
         }
      }
   }
   AtualizaNomesAcessiveis();
}

void TFormMod04::TomaEntrada() {
   caso.sequencia = ui->CheckBoxSeq->isChecked();
   caso.matriz = ui->CheckBoxMat->isChecked();
   caso.formaSeqD = rgSeqD->ItemIndex();
   caso.formaSeqR = rgSeqR->ItemIndex();
   caso.formaMatD = rgMatD->ItemIndex();
   caso.formaMatR = rgMatR->ItemIndex();
   caso.compD = rgCompD->ItemIndex();
   caso.compR = rgCompR->ItemIndex();
   for (size_t p = 0; p < NumEdits; ++p)
      caso.origem[p] = Texto(editOrigem[p]);
}

// Only the texts of one section: the other's edits keep their texts, and
// what the student may undo in them.
void TFormMod04::MostraTextos(const std::array<QLineEdit*, NumEdits>& edits,
                              const TCasoConversao::Textos& textos, bool matriz) {
   const int de = matriz ? TCasoConversao::InicioMatriz : 0;
   const int ate = matriz ? NumEdits : TCasoConversao::InicioMatriz;
   for (int p = de; p < ate; ++p) {
      const auto k = static_cast<size_t>(p);
      edits[k]->setText(QString::fromStdString(textos[k]));
   }
}

void TFormMod04::DesenhaFasores() {
   if (!formFasor || !objFasores)
      return;
   // Beside the converter and on the screen, never over a sequence edit nor
   // over "Converter", which the student presses again after each change.
   std::vector<const QWidget*> protegidos = {ui->ButtonConverter};
   for (const auto* edits : {&editOrigem, &editDestino})
      protegidos.insert(protegidos.end(), edits->begin(), edits->begin() + 6);
   TPosicaoJanela::PoeAoLado(this, formFasor, protegidos);
   objFasores->LimpaFasores();
   const struct {
      int sistema;
      const TConversor::Complexo* valores;
      const char* sufixo;
   } conjuntos[] = {{caso.compD, caso.Conversor().vetOrigem, " (origem)"},
                    {caso.compR, caso.Conversor().vetDestino, " (destino)"}};
   for (const auto& c : conjuntos) {
      std::copy(c.valores, c.valores + 3, vetFasores);
      vetFasores[3] = {};
      objFasores->InsereFasores(TConversor::GrupoFasores(c.sistema),
                                TConversor::TituloFasores(c.sistema) + c.sufixo, "", vetFasores,
                                0.0);
   }
   formFasor->show();
   formFasor->repaint();
}

void TFormMod04::ActionConverterExecute() {
   TomaEntrada();
   // A result that would not show whole is refused by the case: the screen,
   // the phasor window too, stays as it was.
   if (const std::string recusa = caso.Converte(); !recusa.empty()) {
      Aviso(recusa);
      return;
   }
   if (caso.sequencia) {
      MostraTextos(editDestino, caso.destino, false);
      DesenhaFasores();
   } else if (formFasor) {
      formFasor->close();
   }
   if (caso.matriz)
      MostraTextos(editDestino, caso.destino, true);
   const std::string& resultado = caso.sequencia ? MsgResultadoSequencia : MsgResultado;
   MostraResultado(resultado);
   AnunciaAoLeitor(labelResultado, resultado);
}

void TFormMod04::MostraResultado(const std::string& texto) {
   labelResultado->setText(QString::fromStdString(texto));
   // A widget in a tool bar is shown and hidden through its action.
   acaoResultado->setVisible(!texto.empty());
}

void TFormMod04::ActionLimparCamposExecute() {
   if (ui->CheckBoxSeq->isChecked()) {
      if (formFasor)
         formFasor->hide();
      for (int p = 0; p < PosMat(0, 0); ++p) {
         editOrigem[static_cast<size_t>(p)]->clear();
         editDestino[static_cast<size_t>(p)]->clear();
      }
   }
   if (ui->CheckBoxMat->isChecked()) {
      for (int p = PosMat(0, 0); p < NumEdits; ++p) {
         editOrigem[static_cast<size_t>(p)]->clear();
         editDestino[static_cast<size_t>(p)]->clear();
      }
   }
   // The results it pointed to are gone (the button is enabled only with a box checked).
   MostraResultado({});
}

void TFormMod04::ActionCopiaMatrizDestinoNaOrigemExecute() {
   CopiaMatrizDestinoNaOrigem();
}

void TFormMod04::CopiaMatrizDestinoNaOrigem() {
   if (!ui->CheckBoxMat->isChecked())
      return;
   // Texts, not values: they are read in the origin's display form next time.
   for (int p = PosMat(0, 0); p < NumEdits; ++p)
      editOrigem[static_cast<size_t>(p)]->setText(editDestino[static_cast<size_t>(p)]->text());
}

void TFormMod04::LimpaTEdit() {
   for (int p = 0; p < NumEdits; ++p) {
      editOrigem[static_cast<size_t>(p)]->clear();
      editDestino[static_cast<size_t>(p)]->clear();
   }
   MostraResultado({});
}

void TFormMod04::ActionCloseExecute() {
   if (formFasor)
      formFasor->close();
   close();
}

void TFormMod04::closeEvent(QCloseEvent* event) {
   if (formFasor)
      formFasor->close();
   event->accept();
}

// ---- study-case file ----------------------------------------------------------------

void TFormMod04::ActionSalvarArquivoExecute() {
   if (formFasor)
      formFasor->hide();
   if (!protocolo.SalvaArquivo(this,
                               [this](const std::string& path) { return GravaArquivo(path); }))
      return;
   show();
   raise();
   activateWindow();
}

bool TFormMod04::GravaArquivo(const std::string& path) {
   TomaEntrada();
   return protocolo.Grava(caso.GravaRegistro(), path);
}

void TFormMod04::ActionLerArquivoExecute() {
   if (formFasor)
      formFasor->hide();
   if (!protocolo.AbreArquivo(this, [this](const std::string& path) { return LeArquivo(path); }))
      return;
   activateWindow();
   setFocus();
}

// False only when the file cannot be read as a record; a record of another
// module shows its message here and changes nothing.
bool TFormMod04::LeArquivo(const std::string& path) {
   return protocolo.LeArquivo(path, [this](const TRegistroCaso& registro) {
      if (!caso.LeRegistro(registro))
         return false;
      MostraCaso();
      return true;
   });
}

// The choices go through the same handling as the student's clicks (two
// equal systems in the record are parted as a click parts them, an index
// outside the items leaves none chosen); the destination stays empty until
// the next conversion, which takes the choices from the controls again.
void TFormMod04::MostraCaso() {
   LimpaTEdit();
   ui->CheckBoxSeq->setChecked(caso.sequencia);
   ui->CheckBoxMat->setChecked(caso.matriz);
   rgSeqD->SetItemIndex(caso.formaSeqD);
   rgSeqR->SetItemIndex(caso.formaSeqR);
   rgMatD->SetItemIndex(caso.formaMatD);
   rgMatR->SetItemIndex(caso.formaMatR);
   rgCompD->SetItemIndex(caso.compD);
   rgCompR->SetItemIndex(caso.compR);
   if (caso.sequencia)
      MostraTextos(editOrigem, caso.origem, false);
   if (caso.matriz)
      MostraTextos(editOrigem, caso.origem, true);
}
