// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEdtArranjo.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>

#include "AcessoMod05.h"
#include "Funcao.h"
#include "TPosicaoJanela.h"
#include "Teclado.h"
#include "VTArranjos.h"
#include "ui_TFormEdtArranjo.h"

namespace {

constexpr int kLarguraColuna = 100;
constexpr int kLarguraRotulo = 64;
constexpr int kLarguraEdit = 300;

QString Q(const std::string& s) {
   return QString::fromStdString(s);
}

std::string Texto(const QLineEdit* edit) {
   return edit->text().toStdString();
}

// "Z(Fase A, Fase B), R (ohm/km), valor de entrada: 0.10774886"; an empty
// cell is read by its name alone.
QString NomeComValor(const QString& nome, const QString& valor) {
   const QString v = valor.trimmed();
   return v.isEmpty() ? nome : nome + QStringLiteral(": ") + v;
}

}  // namespace

TFormEdtArranjo::TFormEdtArranjo(TComponent* owner, VTApl* apl, TWinControl* parent)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormEdtArranjo>()),
      objApl(apl) {
   ui->setupUi(this);
   // Tab reaches the tool bar's buttons after the grid; Esc cancels as the
   // window's close box does.
   BotoesPeloTeclado(ui->ToolBar1);
   DefineAtalho(ui->ActionConfirma, QKeySequence(Qt::CTRL | Qt::Key_Return));
   DefineAtalho(ui->ActionCancela, QKeySequence(Qt::Key_Escape));
   for (QLineEdit* e : {ui->EditTipoRede, ui->EditClasseTensao, ui->EditTipoCondutor,
                        ui->EditBitola, ui->EditConfiguracao})
      e->setMinimumWidth(kLarguraEdit);
   MontaGrade();
   connect(ui->ActionConfirma, &QAction::triggered, this, &TFormEdtArranjo::ActionConfirmaExecute);
   connect(ui->ActionCancela, &QAction::triggered, this, &TFormEdtArranjo::ActionCancelaExecute);
   if (parent)
      setParent(parent, Qt::Widget);
   adjustSize();
   if (isWindow())
      TPosicaoJanela::CentraNaPrincipal(this);
}

TFormEdtArranjo::~TFormEdtArranjo() = default;

// Every cell holds an edit of its own, always shown; Tab goes through them
// row by row, in the order they are created, and on out of the grid, which
// takes no focus itself.
void TFormEdtArranjo::MontaGrade() {
   QTableWidget* grade = ui->SGrid;
   grade->setFocusPolicy(Qt::NoFocus);
   grade->setTabKeyNavigation(false);
   QStringList colunas;
   for (int j = 0; j < 3; ++j)
      colunas << QStringLiteral("R") << QStringLiteral("X");
   grade->setHorizontalHeaderLabels(colunas);
   QStringList linhas;
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i)
      linhas << Q(TEdicaoArranjo::NomeFase(i));
   grade->setVerticalHeaderLabels(linhas);
   grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
   grade->horizontalHeader()->setDefaultSectionSize(kLarguraColuna);
   grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
   grade->verticalHeader()->setFixedWidth(kLarguraRotulo);
   // A screen reader finds the columns by their phase as well, which the
   // labels over the pairs show.
   for (int c = 0; c < TCamposArranjo::NumColunas; ++c)
      grade->horizontalHeaderItem(c)->setData(
          Qt::AccessibleTextRole,
          colunas[c] + QStringLiteral(", ") + Q(TEdicaoArranjo::NomeFase(c / 2)));
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i) {
      for (int c = 0; c < TCamposArranjo::NumColunas; ++c) {
         // The edit carries the name, and its text as any edit does; the
         // cell, which a walk of the table reads and which has no text of its
         // own (the edit covers it), the name followed by the edit's value.
         const QString nome = NomeDeValor(
             QStringLiteral("Z(%1, %2)")
                 .arg(Q(TEdicaoArranjo::NomeFase(i)), Q(TEdicaoArranjo::NomeFase(c / 2))),
             colunas[c], QStringLiteral("ohm/km"), kPapelEntrada);
         auto* celula = new QTableWidgetItem();
         celula->setData(Qt::AccessibleTextRole, nome);
         grade->setItem(i, c, celula);
         auto* edit = new QLineEdit(grade);
         edit->setObjectName(QStringLiteral("SGridCelula%1%2").arg(i).arg(c));
         edit->setAccessibleName(nome);
         edit->installEventFilter(this);
         edit->setAlignment(Qt::AlignCenter);
         edit->setFrame(false);
         connect(edit, &QLineEdit::textChanged, grade, [celula, nome](const QString& valor) {
            celula->setData(Qt::AccessibleTextRole, NomeComValor(nome, valor));
         });
         grade->setCellWidget(i, c, edit);
         celulas[i][c] = edit;
      }
   }
   // The cells come after the check box and before the tool bar, as they
   // are read; they were made after both.
   QWidget* anterior = ui->CheckBoxTransposicao;
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i) {
      for (int c = 0; c < TCamposArranjo::NumColunas; ++c) {
         QWidget::setTabOrder(anterior, celulas[i][c]);
         anterior = celulas[i][c];
      }
   }
   for (QAction* acao : ui->ToolBar1->actions()) {
      if (QWidget* botao = ui->ToolBar1->widgetForAction(acao)) {
         QWidget::setTabOrder(anterior, botao);
         anterior = botao;
      }
   }
   grade->setAccessibleName(ui->GBoxMatriz->title());
   AjustaLarguras();
}

void TFormEdtArranjo::AjustaLarguras() {
   QTableWidget* grade = ui->SGrid;
   int largura = kLarguraColuna;
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i) {
      for (int c = 0; c < TCamposArranjo::NumColunas; ++c) {
         const QLineEdit* e = celulas[i][c];
         largura = std::max(largura, e->fontMetrics().horizontalAdvance(e->text()) + 16);
      }
   }
   for (int c = 0; c < TCamposArranjo::NumColunas; ++c)
      grade->setColumnWidth(c, largura);
   const int moldura = 2 * grade->frameWidth();
   grade->setFixedSize(
       kLarguraRotulo + TCamposArranjo::NumColunas * largura + moldura,
       grade->horizontalHeader()->sizeHint().height() +
           TCamposArranjo::NumLinhas * grade->verticalHeader()->defaultSectionSize() + moldura);
   // The phase names stand over their R, X pairs.
   ui->EspacoCabecalho->setFixedWidth(kLarguraRotulo + grade->frameWidth());
   for (QLabel* rotulo : {ui->LabelColunaFaseA, ui->LabelColunaFaseB, ui->LabelColunaFaseC})
      rotulo->setFixedWidth(2 * largura);
}

// Up and Down go to the cell above and below, as in a spreadsheet (Left and
// Right move in the text); the last row and the first keep the focus.
bool TFormEdtArranjo::eventFilter(QObject* objeto, QEvent* evento) {
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i) {
      for (int c = 0; c < TCamposArranjo::NumColunas; ++c) {
         if (objeto != celulas[i][c])
            continue;
         if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const int passo = tecla->key() == Qt::Key_Up     ? -1
                              : tecla->key() == Qt::Key_Down ? 1
                                                             : 0;
            if (passo != 0 && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
               if (QLineEdit* outra = Celula(i + passo, c))
                  outra->setFocus(Qt::OtherFocusReason);
               return true;
            }
         }
         return false;
      }
   }
   return QDialog::eventFilter(objeto, evento);
}

QLineEdit* TFormEdtArranjo::Celula(int i, int c) const {
   if (i < 0 || i >= TCamposArranjo::NumLinhas || c < 0 || c >= TCamposArranjo::NumColunas)
      return nullptr;
   return celulas[i][c];
}

void TFormEdtArranjo::DefineArranjo(VTArranjo* a) {
   arranjo = a;
   ExibeDados();
   // Wide values widen the grid; the window is placed again with its size.
   if (isWindow()) {
      adjustSize();
      TPosicaoJanela::CentraNaPrincipal(this);
   }
}

void TFormEdtArranjo::ExibeDados() {
   if (!arranjo)
      return;
   const TCamposArranjo c = TEdicaoArranjo::ExibeDados(*arranjo);
   ui->EditTipoRede->setText(Q(c.tipoRede));
   ui->EditClasseTensao->setText(Q(c.classeTensao));
   ui->EditTipoCondutor->setText(Q(c.tipoCondutor));
   ui->EditBitola->setText(Q(c.bitola));
   ui->EditConfiguracao->setText(Q(c.configuracao));
   ui->CheckBoxTransposicao->setChecked(c.transposicao);
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i) {
      for (int k = 0; k < TCamposArranjo::NumColunas; ++k) {
         celulas[i][k]->setText(Q(c.celula[i][k]));
         celulas[i][k]->setCursorPosition(0);
      }
   }
   for (QLineEdit* e : {ui->EditTipoRede, ui->EditClasseTensao, ui->EditTipoCondutor,
                        ui->EditBitola, ui->EditConfiguracao})
      e->setCursorPosition(0);
   AjustaLarguras();
   ui->SGrid->setCurrentCell(0, 0);
}

TCamposArranjo TFormEdtArranjo::PM_GetCampos() const {
   TCamposArranjo c;
   c.tipoRede = Texto(ui->EditTipoRede);
   c.classeTensao = Texto(ui->EditClasseTensao);
   c.tipoCondutor = Texto(ui->EditTipoCondutor);
   c.bitola = Texto(ui->EditBitola);
   c.configuracao = Texto(ui->EditConfiguracao);
   c.transposicao = ui->CheckBoxTransposicao->isChecked();
   for (int i = 0; i < TCamposArranjo::NumLinhas; ++i)
      for (int k = 0; k < TCamposArranjo::NumColunas; ++k)
         c.celula[i][k] = Texto(celulas[i][k]);
   return c;
}

bool TFormEdtArranjo::LeDados() {
   if (!arranjo)
      return false;
   const std::string erro = TEdicaoArranjo::LeDados(PM_GetCampos(), *arranjo);
   if (!erro.empty())
      Aviso(erro);
   return erro.empty();
}

void TFormEdtArranjo::ActionConfirmaExecute() {
   if (LeDados())
      accept();
}

void TFormEdtArranjo::ActionCancelaExecute() {
   reject();
}
