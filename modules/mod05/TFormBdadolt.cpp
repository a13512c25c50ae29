// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormBdadolt.h"

#include <QAction>
#include <QBrush>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <vector>

#include "AcessoMod05.h"
#include "BDado.h"
#include "Funcao.h"
#include "TFormEdtArranjo.h"
#include "TPosicaoJanela.h"
#include "Teclado.h"
#include "VTArranjos.h"
#include "ui_TFormBdadolt.h"

namespace {

// The list's columns and their least widths; a wider text widens its column.
constexpr int kNumColunas = 6;
constexpr int kLarguraColuna[kNumColunas] = {80, 100, 110, 75, 90, 80};
constexpr int kColunaTransposicao = 5;
// The impedance grid: headers in the first row and column.
constexpr int kDimGrade = 4;
constexpr int kLarguraGrade[kDimGrade] = {79, 150, 150, 150};
constexpr int kLinhasVisiveis = 12;
constexpr int kLinhasMinimas = 3;
constexpr int kLarguraMinimaLista = 200;
// The fixed row and column: sky blue, with a text colour of their own, as a
// dark palette's light text would not read on it.
const QColor kCorFixa(166, 202, 240);
const QColor kTextoFixo(0, 0, 0);
const QString kFasesDasLinhas = QStringLiteral("Fases das linhas");
const QString kFasesDasColunas = QStringLiteral("Fases das colunas");
const QString kCantoGrade = QStringLiteral("Fases das linhas e das colunas");

QString Q(const std::string& s) {
   return QString::fromStdString(s);
}

// A group box caption takes '&' as a mnemonic mark; the arrangement's name
// must show as it is.
QString Titulo(const std::string& s) {
   return Q(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A cell of the matrix as a screen reader reads it, its value included as it
// takes the place of the shown text: "Z(Fase A, Fase B), r, x (ohm/km):
// 0.10000000, -0.10100000".
QString NomeCelula(int i, int j, const QString& valor) {
   QString nome = QStringLiteral("Z(%1, %2), r, x (ohm/km)")
                      .arg(Q(TEdicaoArranjo::NomeFase(i)), Q(TEdicaoArranjo::NomeFase(j)));
   if (!valor.isEmpty())
      nome += QStringLiteral(": ") + valor;
   return nome;
}

VTArranjo* ArranjoDoItem(const QTreeWidgetItem* item) {
   return item ? static_cast<VTArranjo*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

}  // namespace

TFormBdadolt::TFormBdadolt(TComponent* owner, VTApl* apl, TWinControl* parent)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormBdadolt>()),
      objApl(apl),
      cadastro(apl, FabricaBDado(apl)) {
   ui->setupUi(this);
   if (parent)
      setParent(parent, Qt::Widget);
   // Tab reaches the tool bar's buttons after the list and the grid; each
   // action also has its key.
   BotoesPeloTeclado(ui->ToolBar1);
   DefineAtalho(ui->ActionClose, QKeySequence(Qt::CTRL | Qt::Key_W));
   DefineAtalho(ui->ActionSalva, QKeySequence(Qt::CTRL | Qt::Key_S));
   DefineAtalho(ui->ActionInsere, QKeySequence(Qt::Key_Insert));
   DefineAtalho(ui->ActionEdita, QKeySequence(Qt::Key_F2));
   DefineAtalho(ui->ActionExclui, QKeySequence(Qt::Key_Delete));

   QTreeWidget* lista = ui->LView;
   lista->setAccessibleName(ui->GBoxArranjos->title());
   DefineTituloImpedancia(TCadastroArranjos::TituloImpedancia(nullptr));
   lista->headerItem()->setTextAlignment(kColunaTransposicao, Qt::AlignCenter);
   lista->header()->setSectionsMovable(false);
   lista->header()->setStretchLastSection(false);
   // Grid lines between the cells, as the list draws none of its own.
   lista->setStyleSheet(QStringLiteral(
       "QTreeWidget::item { border-right: 1px solid #d8d8d8; border-bottom: 1px solid #d8d8d8; }"
       "QTreeWidget::item:selected { background: palette(highlight);"
       " color: palette(highlighted-text); }"));

   QTableWidget* grade = ui->SGrid;
   grade->horizontalHeader()->hide();
   grade->verticalHeader()->hide();
   // It takes no input, but the focus: the arrow keys go from cell to cell
   // and a screen reader reads each with its row and column.
   grade->setFocusPolicy(Qt::StrongFocus);
   grade->setTabKeyNavigation(false);
   // The current cell framed as clearly as a focused edit, not only tinted.
   grade->setStyleSheet(
       QStringLiteral("QTableWidget::item:focus { border: 2px solid palette(highlight); }"));

   connect(ui->ActionClose, &QAction::triggered, this, &TFormBdadolt::ActionCloseExecute);
   connect(ui->ActionSalva, &QAction::triggered, this, &TFormBdadolt::ActionSalvaExecute);
   connect(ui->ActionInsere, &QAction::triggered, this, &TFormBdadolt::ActionInsereExecute);
   connect(ui->ActionEdita, &QAction::triggered, this, &TFormBdadolt::ActionEditaExecute);
   connect(ui->ActionExclui, &QAction::triggered, this, &TFormBdadolt::ActionExcluiExecute);
   lista->installEventFilter(this);
   connect(lista, &QTreeWidget::itemSelectionChanged, this, &TFormBdadolt::LViewSelectItem);
   connect(lista, &QTreeWidget::itemDoubleClicked, this, &TFormBdadolt::ActionEditaExecute);

   LViewInicia();
   SGridInicia();
   AjustaTamanho();
   if (isWindow())
      TPosicaoJanela::CentraNaPrincipal(this);
}

TFormBdadolt::~TFormBdadolt() = default;

VTArranjo* TFormBdadolt::ArranjoSelecionado() const {
   const QList<QTreeWidgetItem*> itens = ui->LView->selectedItems();
   VTArranjo* arranjo = itens.isEmpty() ? nullptr : ArranjoDoItem(itens.first());
   // Only an arrangement the list still holds.
   const std::vector<VTArranjo*>& lista = cadastro.Lista();
   return std::find(lista.begin(), lista.end(), arranjo) != lista.end() ? arranjo : nullptr;
}

// Left and Right go from cell to cell along the selected row, so that a
// screen reader reads each column's text with its header; the row stays
// selected.
bool TFormBdadolt::eventFilter(QObject* objeto, QEvent* evento) {
   if (objeto != ui->LView || evento->type() != QEvent::KeyPress)
      return QDialog::eventFilter(objeto, evento);
   const auto* tecla = static_cast<QKeyEvent*>(evento);
   const int passo = tecla->key() == Qt::Key_Left ? -1 : tecla->key() == Qt::Key_Right ? 1 : 0;
   if (passo == 0 || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
   QTreeWidget* lista = ui->LView;
   const QModelIndex atual = lista->currentIndex();
   const QModelIndex proximo = atual.sibling(atual.row(), atual.column() + passo);
   if (atual.isValid() && proximo.isValid()) {
      lista->selectionModel()->setCurrentIndex(proximo, QItemSelectionModel::NoUpdate);
      lista->scrollTo(proximo);
   }
   return true;
}

void TFormBdadolt::LViewInicia() {
   QTreeWidget* lista = ui->LView;
   lista->setUpdatesEnabled(false);
   lista->clear();
   for (VTArranjo* arranjo : cadastro.Lista()) {
      if (!arranjo)
         continue;
      auto* item = new QTreeWidgetItem(lista);
      item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(arranjo)));
      item->setText(0, Q(arranjo->TipoRede));
      item->setText(1, Q(arranjo->ClasseTensao));
      item->setText(2, Q(arranjo->TipoCondutor));
      item->setText(3, Q(arranjo->Bitola));
      item->setText(4, Q(arranjo->Configuracao));
      item->setText(kColunaTransposicao,
                    Q(TCadastroArranjos::TextoTransposicao(arranjo->Transposicao)));
      item->setTextAlignment(kColunaTransposicao, Qt::AlignCenter);
   }
   AjustaColunas();
   if (QTreeWidgetItem* primeiro = lista->topLevelItem(0)) {
      lista->setCurrentItem(primeiro);
      primeiro->setSelected(true);
   } else {
      // Nothing to select: the grid must not go on showing an arrangement
      // that was just deleted.
      DefineTituloImpedancia(TCadastroArranjos::TituloImpedancia(nullptr));
      SGridInicia();
   }
   lista->setUpdatesEnabled(true);
}

void TFormBdadolt::AjustaColunas() {
   QTreeWidget* lista = ui->LView;
   for (int c = 0; c < kNumColunas; ++c) {
      lista->resizeColumnToContents(c);
      lista->setColumnWidth(c, std::max(kLarguraColuna[c], lista->columnWidth(c) + 8));
   }
}

void TFormBdadolt::SGridInicia() {
   QTableWidget* grade = ui->SGrid;
   grade->clear();
   grade->setRowCount(kDimGrade);
   grade->setColumnCount(kDimGrade);
   // The headers stay hidden (the first row and column show the phases), but
   // a screen reader names each cell's row and column after them.
   QStringList fases{QString()};
   for (int k = 0; k + 1 < kDimGrade; ++k)
      fases << Q(TEdicaoArranjo::NomeFase(k));
   grade->setHorizontalHeaderLabels(fases);
   grade->setVerticalHeaderLabels(fases);
   // The first column holds the rows' phases and the first row the columns':
   // their hidden headers and the corner cell say so.
   grade->horizontalHeaderItem(0)->setData(Qt::AccessibleTextRole, kFasesDasLinhas);
   grade->verticalHeaderItem(0)->setData(Qt::AccessibleTextRole, kFasesDasColunas);
   VTArranjo* arranjo = ArranjoSelecionado();
   for (int i = 0; i < kDimGrade; ++i) {
      for (int j = 0; j < kDimGrade; ++j) {
         auto* celula = new QTableWidgetItem();
         celula->setTextAlignment(Qt::AlignCenter);
         if (i == 0 || j == 0) {
            celula->setBackground(kCorFixa);
            celula->setForeground(kTextoFixo);
         }
         if (i == 0 && j > 0)
            celula->setText(Q(TEdicaoArranjo::NomeFase(j - 1)));
         else if (j == 0 && i > 0)
            celula->setText(Q(TEdicaoArranjo::NomeFase(i - 1)));
         else if (i > 0 && arranjo)
            celula->setText(Q(TCadastroArranjos::TextoImpedancia(*arranjo, i - 1, j - 1)));
         if (i > 0 && j > 0)
            celula->setData(Qt::AccessibleTextRole, NomeCelula(i - 1, j - 1, celula->text()));
         else if (i == 0 && j == 0)
            celula->setData(Qt::AccessibleTextRole, kCantoGrade);
         grade->setItem(i, j, celula);
      }
   }
   int largura = 2 * grade->frameWidth();
   for (int j = 0; j < kDimGrade; ++j) {
      grade->resizeColumnToContents(j);
      grade->setColumnWidth(j, std::max(kLarguraGrade[j], grade->columnWidth(j) + 8));
      largura += grade->columnWidth(j);
   }
   int altura = 2 * grade->frameWidth();
   for (int i = 0; i < kDimGrade; ++i)
      altura += grade->rowHeight(i);
   grade->setFixedSize(largura, altura);
   if (arranjo)
      grade->setCurrentCell(0, 0);
}

// The window takes the width its columns ask for and a list of a dozen
// rows, as far as the screen allows; a longer list or wider texts scroll.
void TFormBdadolt::AjustaTamanho() {
   QTreeWidget* lista = ui->LView;
   int largura = 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width();
   for (int c = 0; c < kNumColunas; ++c)
      largura += lista->columnWidth(c);
   const int alturaLinha = std::max(lista->fontMetrics().height() + 6, 20);
   const int cabecalho = 2 * lista->frameWidth() + lista->header()->sizeHint().height();
   int altura = cabecalho + kLinhasVisiveis * alturaLinha;
   lista->setMinimumSize(largura, altura);
   adjustSize();
   // What the rest of the window and its frame leave of the screen goes to the list.
   const QSize excesso =
       TPosicaoJanela::TamanhoExterno(this) - TPosicaoJanela::AreaDisponivel(this).size();
   if (excesso.width() > 0)
      largura = std::max(kLarguraMinimaLista, largura - excesso.width());
   if (excesso.height() > 0)
      altura = std::max(cabecalho + kLinhasMinimas * alturaLinha, altura - excesso.height());
   lista->setMinimumSize(largura, altura);
   // Before the first showing the layouts keep the size hints of the first
   // pass until each widget and layout is told.
   for (QWidget* w : findChildren<QWidget*>())
      w->updateGeometry();
   for (QLayout* l : findChildren<QLayout*>())
      l->invalidate();
   adjustSize();
   setFixedSize(size());
}

// The grid is named as its group is captioned.
void TFormBdadolt::DefineTituloImpedancia(const std::string& titulo) {
   ui->GBoxImpedancia->setTitle(Titulo(titulo));
   ui->SGrid->setAccessibleName(Q(titulo));
}

void TFormBdadolt::LViewSelectItem() {
   VTArranjo* arranjo = ArranjoSelecionado();
   if (!arranjo)
      return;
   DefineTituloImpedancia(TCadastroArranjos::TituloImpedancia(arranjo));
   SGridInicia();
}

int TFormBdadolt::EditaArranjo(VTArranjo* arranjo) {
   std::unique_ptr<TFormEdtArranjo> editor;
   try {
      editor = std::make_unique<TFormEdtArranjo>(this, objApl, nullptr);
   } catch (const std::exception&) {
      return -1;
   }
   // Hiding a dialog through QDialog ends its modal showing: this window only
   // steps out of sight while the editor is open and comes back after it.
   const bool visivel = isVisible();
   if (visivel)
      QWidget::setVisible(false);
   editor->DefineArranjo(arranjo);
   const int resultado = ExecutaModal(*editor);
   editor.reset();
   if (visivel) {
      QWidget::setVisible(true);
      activateWindow();
   }
   return resultado;
}

TCadastroArranjos::TFabricaBDado TFormBdadolt::FabricaBDado(VTApl* apl) {
   return [apl] { return std::unique_ptr<VTBDado>(DLL_NewObjBDado(apl)); };
}

bool TFormBdadolt::Conduz(TCadastroArranjos& cadastro, TDecisaoCadastro decisao) {
   using TTipo = TDecisaoCadastro::TTipo;
   using TResposta = TDecisaoCadastro::TResposta;
   for (;;) {
      for (const std::string& aviso : decisao.avisos)
         Aviso(aviso);
      switch (decisao.tipo) {
         case TTipo::Confirma: {
            const int resposta = Confirma(decisao.afirmacao, decisao.pergunta, -1);
            decisao = cadastro.Responde(resposta == IDYES  ? TResposta::Sim
                                        : resposta == IDNO ? TResposta::Nao
                                                           : TResposta::Cancelar);
            break;
         }
         case TTipo::Escolha:
            decisao = cadastro.Escolhe(Escolha(decisao.texto, decisao.botoes));
            break;
         case TTipo::Fim:
            return decisao.resultado;
      }
   }
}

void TFormBdadolt::ActionInsereExecute() {
   VTArranjo* arranjo = nullptr;
   if (!Conduz(cadastro, cadastro.IniciaInsercao(arranjo)))
      return;
   const int resultado = EditaArranjo(arranjo);
   cadastro.ConcluiInsercao(arranjo, resultado == QDialog::Accepted);
   if (resultado >= 0)
      LViewInicia();
}

void TFormBdadolt::ActionEditaExecute() {
   VTArranjo* arranjo = ArranjoSelecionado();
   if (!arranjo) {
      Aviso("Não há um arranjo selecionado");
      return;
   }
   if (EditaArranjo(arranjo) < 0)
      return;
   cadastro.ConcluiEdicao();
   LViewInicia();
}

void TFormBdadolt::ActionExcluiExecute() {
   VTArranjo* arranjo = ArranjoSelecionado();
   if (!arranjo) {
      Aviso("Não há um arranjo selecionado");
      return;
   }
   if (Conduz(cadastro, cadastro.Exclui(arranjo)))
      LViewInicia();
}

bool TFormBdadolt::AtualizaBaseDados() {
   const bool ok = Conduz(cadastro, cadastro.AtualizaBaseDados());
   // A reloaded list holds other arrangements: the rows of the old ones go.
   if (cadastro.ListaRecarregada())
      LViewInicia();
   return ok;
}

void TFormBdadolt::ActionSalvaExecute() {
   AtualizaBaseDados();
}

void TFormBdadolt::ActionCloseExecute() {
   close();
}

bool TFormBdadolt::FormCloseQuery() {
   const bool pode = Conduz(cadastro, cadastro.PodeFechar());
   if (cadastro.ListaRecarregada())
      LViewInicia();
   return pode;
}

void TFormBdadolt::closeEvent(QCloseEvent* event) {
   if (!FormCloseQuery()) {
      event->ignore();
      return;
   }
   setResult(QDialog::Rejected);
   event->accept();
}

void TFormBdadolt::reject() {
   close();
}
