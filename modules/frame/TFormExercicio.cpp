// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormExercicio.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <utility>

#include "Cores.h"
#include "Funcao.h"
#include "Globais.h"
#include "TLeituraArea.h"
#include "TMarcaResposta.h"
#include "TPosicaoJanela.h"
#include "TSelecaoSemValor.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTInfoset.h"

namespace {

// Pixels an edit of a window with editsJustos may grow beyond its sized width.
constexpr int kFolgaEditJusto = 8;
// Pixels of the status bar around its text and its last widget: its margins
// and the gaps it leaves before the text and between the two.
constexpr int kFolgaStatus = 24;

QString Q(const std::string& s) {
   return QString::fromStdString(s);
}

QToolButton* NovoBotao(QToolBar* barra, const char* nome, const std::string& texto, int largura) {
   auto* botao = new QToolButton(barra);
   botao->setObjectName(QString::fromLatin1(nome));
   botao->setText(Q(texto));
   botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
   if (largura > 0)
      botao->setMinimumWidth(largura);
   barra->addWidget(botao);
   return botao;
}

QAction* NovaAcao(QObject* dono, const std::string& nome, const std::string& texto) {
   auto* acao = new QAction(Q(texto), dono);
   acao->setObjectName(Q(nome));
   return acao;
}

}  // namespace

TFormExercicio::TFormExercicio(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                               TWinControl* parent, const TConfigExercicio& config)
    : QDialog(owner) {
   NumModulo = config.numModulo;
   NumSubmodulo = config.numSubmodulo;
   setWindowTitle(Q(config.titulo));

   const TConfigModulo& modulo = config.modulo;
   const int largura = modulo.larguraBotao;
   ToolBar1 = new QToolBar(this);
   ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
   ToolButton1 = NovoBotao(ToolBar1, "ToolButton1", "   Fechar", largura);
   ToolButton3 = NovoBotao(ToolBar1, "ToolButton3", "   Gerar Novo Caso", largura);
   ToolButton4 = NovoBotao(ToolBar1, "ToolButton4", "   Ler de Arquivo", largura);
   ToolButton5 = NovoBotao(ToolBar1, "ToolButton5",
                           config.textoBotaoSalvar.empty() ? std::string("   Salvar em Arquivo")
                                                           : config.textoBotaoSalvar,
                           largura);
   ToolButton2 = NovoBotao(ToolBar1, "ToolButton2", "   Exibir Resultados", largura);
   // Tab reaches the buttons too; Space or Enter on one acts as a click, and
   // Alt+Down or F4 opens the drop-down list of "   Gerar Novo Caso".
   BotoesPeloTeclado(ToolBar1);

   ActionClose = NovaAcao(this, "ActionClose", "Fechar");
   ActionNovoCaso = NovaAcao(this, "ActionNovoCaso", "Gerar Novo Caso de Teste");
   ActionExibeCalculo = NovaAcao(this, "ActionExibeCalculo", "Exibir Resultados");
   ActionLeCaso = NovaAcao(this, modulo.acaoLer.nome, modulo.acaoLer.texto);
   ActionSalvaCaso = NovaAcao(this, modulo.acaoSalvar.nome, modulo.acaoSalvar.texto);
   connect(ActionClose, &QAction::triggered, this, &TFormExercicio::ActionCloseExecute);
   // With a list of new-case kinds, the key opens the list, as the button's
   // arrow does: the student picks the kind there.
   connect(ActionNovoCaso, &QAction::triggered, this, [this] {
      if (PopupMenu)
         ToolButton3->showMenu();
      else
         ActionNovoCasoExecute();
   });
   connect(ActionExibeCalculo, &QAction::triggered, this,
           &TFormExercicio::ActionExibeCalculoExecute);
   connect(ActionLeCaso, &QAction::triggered, this, &TFormExercicio::ActionLeCasoExecute);
   connect(ActionSalvaCaso, &QAction::triggered, this, &TFormExercicio::ActionSalvaCasoExecute);
   // The buttons keep their own captions, so they run the actions instead of
   // showing them.
   connect(ToolButton1, &QToolButton::clicked, ActionClose, &QAction::trigger);
   connect(ToolButton3, &QToolButton::clicked, this, &TFormExercicio::ActionNovoCasoExecute);
   connect(ToolButton4, &QToolButton::clicked, ActionLeCaso, &QAction::trigger);
   connect(ToolButton5, &QToolButton::clicked, ActionSalvaCaso, &QAction::trigger);
   connect(ToolButton2, &QToolButton::clicked, ActionExibeCalculo, &QAction::trigger);
   // The keys every window's tool bar shares, shown in the buttons' tool tips
   // ("Ler de Arquivo (Ctrl+O)"). Esc stays ignored (keyPressEvent).
   const struct {
      QAction* acao;
      QToolButton* botao;
      QKeySequence tecla;
   } atalhos[] = {
       {ActionClose, ToolButton1, QKeySequence(Qt::CTRL | Qt::Key_W)},
       {ActionNovoCaso, ToolButton3, QKeySequence(Qt::CTRL | Qt::Key_N)},
       {ActionLeCaso, ToolButton4, QKeySequence(Qt::CTRL | Qt::Key_O)},
       {ActionSalvaCaso, ToolButton5, QKeySequence(Qt::CTRL | Qt::Key_S)},
       {ActionExibeCalculo, ToolButton2, QKeySequence(Qt::CTRL | Qt::Key_R)},
   };
   for (const auto& a : atalhos) {
      a.acao->setShortcut(a.tecla);
      a.acao->setShortcutContext(Qt::WindowShortcut);
      addAction(a.acao);
      a.botao->setToolTip(QStringLiteral("%1 (%2)").arg(
          a.botao->text().trimmed(), a.tecla.toString(QKeySequence::NativeText)));
   }

   area_ = new QWidget(this);
   area_->setObjectName(QStringLiteral("AreaCaso"));
   StatusBar = new QStatusBar(this);
   StatusBar->setObjectName(QStringLiteral("StatusBar"));
   StatusBar->setSizeGripEnabled(false);
   StatusBar->showMessage(Q(modulo.textoStatus));
   // The outcome of a check stays beside the status text, in bold, so that
   // it is seen without taking a row of the case area.
   LabelResultado = new QLabel(StatusBar);
   LabelResultado->setObjectName(QStringLiteral("LabelResultado"));
   QFont negrito = LabelResultado->font();
   negrito.setBold(true);
   LabelResultado->setFont(negrito);
   StatusBar->addPermanentWidget(LabelResultado);

   auto* layout = new QVBoxLayout(this);
   layout->setContentsMargins(0, 0, 0, 0);
   layout->setSpacing(0);
   layout->addWidget(ToolBar1);
   layout->addWidget(area_, 1);
   layout->addWidget(StatusBar);

   if (parent) {
      setParent(parent, Qt::Widget);
      setWindowState(Qt::WindowMaximized);
   }

   objApl = apl;
   pastaCaso = pastaEstudos + config.subPasta;
   infoset = BuscaObjeto<VTInfoset>(apl);
   protocolo_ = std::make_unique<TProtocoloCaso>(infoset, NumModulo, NumSubmodulo, pastaCaso,
                                                 config.tamanhoRegistro);
   posiciona_ = config.posiciona;
   deslocTopo_ = config.deslocTopo;
   deslocEsquerda_ = config.deslocEsquerda;
   tamanhoFixo_ = modulo.tamanhoFixo;
   editsJustos_ = modulo.editsJustos;
}

TFormExercicio::~TFormExercicio() = default;

// ---- building --------------------------------------------------------------------------

void TFormExercicio::InsereCelula(int linha, QLineEdit* usuario, QLineEdit* calculo,
                                  TTipoValor tipo, const std::string& formato,
                                  const QString& parte) {
   celulas_.push_back({linha, tipo, formato, parte});
   editUsuario.push_back(usuario);
   editCalculo.push_back(calculo);
   valorCalculado.push_back(0.0);
   valorUsuario.push_back(0.0);
   acerto.push_back(false);
   // The answer's mark has its room beside the text before the edit is
   // sized, so that a marked value is still whole.
   TMarcaResposta::Reserva(usuario);
   // Both edits of a cell are sized here, once, for the widest text of the
   // cell's format: every window's answer edits show whole values without
   // sizing them itself.
   for (QLineEdit* e : {usuario, calculo}) {
      if (!e)
         continue;
      e->setAlignment(Qt::AlignCenter);
      AjustaEditValor(e, formato);
   }
   if (calculo)
      calculo->setReadOnly(true);
}

int TFormExercicio::InsereLinha(QLineEdit* usuario1, QLineEdit* calculo1, TTipoValor tipo1,
                                const std::string& formato1, QLineEdit* usuario2,
                                QLineEdit* calculo2, TTipoValor tipo2,
                                const std::string& formato2) {
   int linha = numLinhas++;
   primeiraCelula_.push_back(static_cast<int>(celulas_.size()));
   fornecida_.push_back(false);
   InsereCelula(linha, usuario1, calculo1, tipo1, formato1);
   InsereCelula(linha, usuario2, calculo2, tipo2, formato2);
   return linha;
}

int TFormExercicio::InsereLinhaFasor(QLineEdit* usuarioMod, QLineEdit* usuarioFas,
                                     QLineEdit* calculoMod, QLineEdit* calculoFas,
                                     const std::string& formatoModulo) {
   const int linha = InsereLinha(usuarioMod, calculoMod, TTipoValor::Valor, formatoModulo,
                                 usuarioFas, calculoFas, TTipoValor::Angulo, g_fmt_angulo_grau);
   celulas_[celulas_.size() - 2].parte = QStringLiteral("módulo");
   celulas_.back().parte = QStringLiteral("fase");
   return linha;
}

int TFormExercicio::InsereLinhaImpedancia(QLineEdit* usuarioR, QLineEdit* usuarioX,
                                          QLineEdit* calculoR, QLineEdit* calculoX,
                                          const std::string& formato) {
   const int linha = InsereLinha(usuarioR, calculoR, TTipoValor::Valor, formato, usuarioX, calculoX,
                                 TTipoValor::Valor, formato);
   celulas_[celulas_.size() - 2].parte = QStringLiteral("resistência");
   celulas_.back().parte = QStringLiteral("reatância");
   return linha;
}

int TFormExercicio::InsereLinhaValor(QLineEdit* usuario, QLineEdit* calculo,
                                     const std::string& formato, TTipoValor tipo) {
   int linha = numLinhas++;
   primeiraCelula_.push_back(static_cast<int>(celulas_.size()));
   fornecida_.push_back(false);
   InsereCelula(linha, usuario, calculo, tipo, formato);
   return linha;
}

void TFormExercicio::DefineTiposNovoCaso(const std::vector<std::pair<int, std::string>>& itens) {
   if (!PopupMenu) {
      PopupMenu = new QMenu(this);
      PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
      ToolButton3->setMenu(PopupMenu);
      ToolButton3->setPopupMode(QToolButton::MenuButtonPopup);
   }
   PopupMenu->clear();
   // Radio items: one kind at a time. The group lets the handler clear the
   // mark again, so the next choice of the same kind is a new choice.
   auto* grupo = new QActionGroup(PopupMenu);
   grupo->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
   for (const auto& [tag, texto] : itens) {
      // Each item checks itself when chosen and then runs the new-case
      // handler, which looks for the checked item and clears the mark.
      QAction* item = PopupMenu->addAction(Q(texto));
      item->setObjectName(QStringLiteral("MenuItemNovoCaso%1").arg(tag));
      item->setCheckable(true);
      item->setData(tag);
      grupo->addAction(item);
      connect(item, &QAction::triggered, this, &TFormExercicio::ActionNovoCasoExecute);
   }
}

void TFormExercicio::ConcluiMontagem() {
   for (QLineEdit* e : area_->findChildren<QLineEdit*>())
      e->setAlignment(Qt::AlignCenter);
   // An edit's own size hint is some seventeen characters wide: a window of
   // many columns would take that for every one. A little room above the
   // widest text it was sized for is all a column needs.
   if (editsJustos_) {
      for (QLineEdit* e : area_->findChildren<QLineEdit*>()) {
         if (e->property("textoMaisLargo").isValid())
            e->setMaximumWidth(e->minimumWidth() + kFolgaEditJusto);
      }
   }
   // A form laid out by positions only gives no size hint; keep its size.
   if (!area_->layout())
      area_->setMinimumSize(area_->size());
   // Every tool-bar button shows: the window is never narrower than the row
   // of buttons (a narrower bar hides the last ones behind its extension).
   int larguraBarra = 0;
   for (QToolButton* b : {ToolButton1, ToolButton3, ToolButton4, ToolButton5, ToolButton2})
      larguraBarra +=
          std::max(b->sizeHint().width(), b->minimumWidth()) + ToolBar1->layout()->spacing();
   const QMargins margens = ToolBar1->contentsMargins() + ToolBar1->layout()->contentsMargins();
   larguraBarra +=
       margens.left() + margens.right() + 2 * style()->pixelMetric(QStyle::PM_ToolBarHandleExtent);
   setMinimumWidth(std::max(minimumWidth(), larguraBarra));
   ReservaResultado();
   // The size the rows need at the screen's font, never less than a size the
   // window asked for; adjustSize() would cap it at two thirds of the screen
   // and squash the edits.
   setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
   resize(sizeHint().expandedTo(minimumSize()));
   if (tamanhoFixo_ && isWindow()) {
      setFixedSize(size());
      setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
   }
   // Tab walks every value in reading order, row by row: the given data,
   // the given rows and the computed column too, so that a keyboard user
   // reads them; a read-only edit still cannot be changed.
   const TLeituraArea leitura(area_);
   ordemLeitura_ = leitura.Ordem();
   QWidget* anterior = nullptr;
   for (QWidget* w : ordemLeitura_) {
      if (w->focusPolicy() == Qt::NoFocus)
         continue;
      if (anterior)
         setTabOrder(anterior, w);
      anterior = w;
   }
   for (QLineEdit* e : area_->findChildren<QLineEdit*>())
      TSelecaoSemValor::Instala(e);
   // A choice in a drop-down list is heard, with what it did to the answers.
   for (QComboBox* lista : area_->findChildren<QComboBox*>())
      SegueEscolhas(lista, [this] { return std::exchange(efeitoDaEscolha_, std::string()); });
   NomeiaControles();
   AjustaFoco();
   Posiciona();
}

void TFormExercicio::ReservaResultado() {
   const int respostas = static_cast<int>(celulas_.size() + respostasProprias_.size());
   const QFontMetrics fm(LabelResultado->font());
   int largura = 0;
   for (int certas = 0; certas <= respostas; ++certas) {
      largura =
          std::max(largura, fm.horizontalAdvance(Q(TextoResultado(certas, respostas - certas))));
   }
   LabelResultado->setMinimumWidth(largura);
   // The status text stays whole before it.
   const int status = StatusBar->fontMetrics().horizontalAdvance(StatusBar->currentMessage());
   setMinimumWidth(std::max(minimumWidth(), status + largura + kFolgaStatus));
}

bool TFormExercicio::CompactaSeNaoCabe(const std::function<int()>& altura) {
   struct TEspaco {
      QLayout* layout;
      int vertical;
      QMargins margens;
   };
   // The designed spacings, read once: each call starts from them, so that a
   // window whose rows change never stays more compact than it must.
   static const char* const kPadrao = "espacoPadrao";
   std::vector<TEspaco> espacos;
   for (QLayout* l : area_->findChildren<QLayout*>()) {
      auto* grade = qobject_cast<QGridLayout*>(l);
      auto* caixa = qobject_cast<QBoxLayout*>(l);
      const bool vertical = grade || (caixa && (caixa->direction() == QBoxLayout::TopToBottom ||
                                                caixa->direction() == QBoxLayout::BottomToTop));
      if (!vertical)
         continue;
      if (!l->property(kPadrao).isValid()) {
         l->setProperty(kPadrao, grade ? grade->verticalSpacing() : l->spacing());
         l->setProperty("margensPadrao", QVariant::fromValue(l->contentsMargins()));
      }
      espacos.push_back(
          {l, l->property(kPadrao).toInt(), l->property("margensPadrao").value<QMargins>()});
   }
   // Step 0 is the designed layout; then the spacing between rows and the
   // margins above and below them shrink to nothing.
   constexpr int kPassos = 4;
   bool cabe = false;
   for (int passo = 0; passo < kPassos && !cabe; ++passo) {
      for (const TEspaco& e : espacos) {
         const int vertical = passo == 0 ? e.vertical : std::min(e.vertical, kPassos - 1 - passo);
         if (auto* grade = qobject_cast<QGridLayout*>(e.layout))
            grade->setVerticalSpacing(vertical);
         else
            e.layout->setSpacing(vertical);
         QMargins m = e.margens;
         if (passo > 0) {
            m.setTop(std::min(m.top(), 2 * (kPassos - 1 - passo)));
            m.setBottom(std::min(m.bottom(), 2 * (kPassos - 1 - passo)));
         }
         e.layout->setContentsMargins(m);
         e.layout->invalidate();
      }
      for (QWidget* w : area_->findChildren<QWidget*>())
         w->updateGeometry();
      area_->updateGeometry();
      if (QLayout* l = layout()) {
         l->invalidate();
         l->activate();
      }
      cabe = TPosicaoJanela::CabeNaAltura(this, altura());
   }
   return cabe;
}

void TFormExercicio::Posiciona() {
   // Inside a parent control the window is maximised there; only a top-level
   // window is centred on the screen, with the class's offsets, and always
   // kept inside the available area.
   if (!isWindow())
      return;
   const QRect area = TPosicaoJanela::AreaDisponivel(this);
   const QSize externo = TPosicaoJanela::TamanhoExterno(this);
   const QPoint canto = posiciona_
                            ? TPosicaoJanela::Centrada(area, externo, deslocEsquerda_, deslocTopo_)
                            : TPosicaoJanela::Centrada(area, externo, 0, 0);
   TPosicaoJanela::Move(this, canto);
}

// ---- case set-up -------------------------------------------------------------------------

void TFormExercicio::GeraCasoInicial() {
   EscondeFasores();
   SorteiaCaso();
   MontaCaso();
   FocaPrimeiraResposta();
}

void TFormExercicio::NovoCaso(int) {
   SorteiaCaso();
   MontaCaso();
}

void TFormExercicio::MontaCaso() {
   // A drop-down list of the window whose change sets the case up again (the
   // phase sequence) erases the answers: the student hears so with the
   // choice. While the list's signal runs this window's handler, the list
   // is the sender.
   efeitoDaEscolha_ = qobject_cast<QComboBox*>(sender()) && HaRespostas()
                          ? std::string("respostas apagadas")
                          : std::string();
   for (double& v : valorCalculado)
      v = 0.0;
   CalculaCaso();
   PreparaTela();
   PreencheFornecidos();
   AjustaFoco();
}

void TFormExercicio::AjustaFoco() {
   // Tab reaches every value, read-only or not (a given or computed value is
   // read there, and copied); an edit a window keeps out of the focus stays
   // out. The given rows move with every case: the names tell them anew.
   for (QLineEdit* e : area_->findChildren<QLineEdit*>()) {
      if (e->focusPolicy() == Qt::NoFocus)
         continue;
      e->setFocusPolicy(Qt::StrongFocus);
   }
   AtualizaNomes();
}

void TFormExercicio::DefineNomeBase(QWidget* controle, const QString& nome) {
   if (controle)
      nomeBase_[controle] = nome;
}

void TFormExercicio::DeclaraResposta(QWidget* controle) {
   if (!controle)
      return;
   respostasProprias_.push_back(controle);
   if (auto* combo = qobject_cast<QComboBox*>(controle))
      TMarcaResposta::Reserva(combo);
   else if (auto* edit = qobject_cast<QLineEdit*>(controle))
      TMarcaResposta::Reserva(edit);
}

void TFormExercicio::NomeiaControles() {
   const TLeituraArea leitura(area_);
   std::map<QWidget*, QString> parteDaCelula;
   for (size_t c = 0; c < celulas_.size(); ++c) {
      for (QLineEdit* e : {editUsuario[c], editCalculo[c]}) {
         if (e && !celulas_[c].parte.isEmpty())
            parteDaCelula[e] = celulas_[c].parte;
      }
   }
   struct TNome {
      QWidget* controle;
      TLeituraArea::TRotulos rotulos;
   };
   std::vector<TNome> nomes;
   std::map<QLabel*, int> usosDoRotulo;
   for (QWidget* w : leitura.Ordem()) {
      if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w))
         continue;
      TLeituraArea::TRotulos r = leitura.Rotulos(w);
      if (r.parte.isEmpty()) {
         const auto parte = parteDaCelula.find(w);
         if (parte != parteDaCelula.end())
            r.parte = parte->second;
      }
      if (r.rotuloAoLado)
         ++usosDoRotulo[r.rotuloAoLado];
      nomes.push_back({w, r});
   }
   auto monta = [](const QString& quantidade, const TLeituraArea::TRotulos& r) {
      QString nome = quantidade;
      if (!r.parte.isEmpty())
         nome += (nome.isEmpty() ? QString() : QStringLiteral(", ")) + r.parte;
      if (!r.unidade.isEmpty())
         nome += QStringLiteral(" (%1)").arg(r.unidade);
      return nome;
   };
   // Two values of one window never share a name: the panel's title, then
   // the value's place among its equals, sets them apart. The program's
   // column differs by its role; a given row's edit and a given datum share
   // theirs.
   std::vector<QString> quantidade;
   for (const TNome& n : nomes)
      quantidade.push_back(n.rotulos.quantidade);
   auto nome = [&](size_t i) { return monta(quantidade[i], nomes[i].rotulos); };
   const std::set<QWidget*> calculo(editCalculo.begin(), editCalculo.end());
   auto variosPaineis = [&nomes](const std::vector<size_t>& indices) {
      for (size_t i : indices) {
         if (nomes[i].rotulos.painel != nomes[indices[0]].rotulos.painel)
            return true;
      }
      return false;
   };
   for (int passo = 0; passo < 2; ++passo) {
      std::map<std::pair<QString, bool>, std::vector<size_t>> iguais;
      for (size_t i = 0; i < nomes.size(); ++i) {
         if (!nomeBase_.count(nomes[i].controle))
            iguais[{nome(i), calculo.count(nomes[i].controle) > 0}].push_back(i);
      }
      for (const auto& [chave, indices] : iguais) {
         if (indices.size() < 2)
            continue;
         for (size_t k = 0; k < indices.size(); ++k) {
            const TLeituraArea::TRotulos& r = nomes[indices[k]].rotulos;
            QString& q = quantidade[indices[k]];
            if (passo == 0 && variosPaineis(indices) && !r.painel.isEmpty())
               q += QStringLiteral(", ") + TLeituraArea::Minuscula(r.painel);
            else if (passo == 1)
               q += QStringLiteral(" %1").arg(k + 1);
         }
      }
   }
   std::map<QWidget*, QString> base;
   for (size_t i = 0; i < nomes.size(); ++i)
      base[nomes[i].controle] = nome(i);
   for (const TNome& n : nomes) {
      if (!nomeBase_.count(n.controle))
         nomeBase_[n.controle] = base[n.controle];
      if (n.rotulos.rotuloAoLado && usosDoRotulo[n.rotulos.rotuloAoLado] == 1)
         rotuloAoLado_[n.controle] = n.rotulos.rotuloAoLado;
   }
}

QString TFormExercicio::Papel(QWidget* controle) const {
   for (size_t c = 0; c < celulas_.size(); ++c) {
      if (controle == editCalculo[c])
         return QStringLiteral("valor calculado");
      if (controle == editUsuario[c])
         return PM_GetLinhaFornecida(celulas_[c].linha) ? QStringLiteral("valor fornecido")
                                                        : QStringLiteral("resposta");
   }
   if (std::find(respostasProprias_.begin(), respostasProprias_.end(), controle) !=
       respostasProprias_.end())
      return QStringLiteral("resposta");
   if (auto* e = qobject_cast<QLineEdit*>(controle))
      return e->isReadOnly() ? QStringLiteral("valor fornecido") : QString();
   return {};
}

void TFormExercicio::AtualizaNomes() {
   for (const auto& [controle, base] : nomeBase_) {
      const QString papel = Papel(controle);
      const QString nome = papel.isEmpty() ? base : base + QStringLiteral(", ") + papel;
      controle->setAccessibleName(nome);
      // A screen reader reads a control's label instead of its name where
      // the label is its buddy ("VAN" for "VAN, módulo (V), resposta"): a
      // label is the buddy of the one control beside it only where it says
      // that control's whole name, as the name changes with the given rows.
      const auto rotulo = rotuloAoLado_.find(controle);
      if (rotulo == rotuloAoLado_.end())
         continue;
      QLabel* r = rotulo->second;
      if (TextoSemMnemonico(r->text()).trimmed() == nome)
         r->setBuddy(controle);
      else if (r->buddy() == controle)
         r->setBuddy(nullptr);
   }
}

void TFormExercicio::FocaPrimeiraResposta() {
   // The first in reading order, where Tab starts too.
   for (QWidget* w : ordemLeitura_) {
      auto* e = qobject_cast<QLineEdit*>(w);
      if (e && std::find(editUsuario.begin(), editUsuario.end(), e) != editUsuario.end() &&
          !e->isReadOnly() && e->isEnabled() && e->isVisibleTo(this)) {
         e->setFocus(Qt::OtherFocusReason);
         return;
      }
   }
}

void TFormExercicio::PreparaTela() {
   LabelResultado->clear();
   PreencheDados();
   for (size_t i = 0; i < fornecida_.size(); ++i)
      fornecida_[i] = false;
   for (QLineEdit* e : editUsuario) {
      if (!e)
         continue;
      e->setText(QString());
      e->setReadOnly(false);
      TMarcaResposta::Marca(e, TCorResposta::Normal);
   }
   for (QLineEdit* e : editCalculo) {
      if (!e)
         continue;
      e->setText(QString());
      e->setReadOnly(true);
   }
}

int TFormExercicio::Celula(int linha, int k) const {
   if (linha < 0 || linha >= numLinhas || k < 0)
      return -1;
   int c = primeiraCelula_[static_cast<size_t>(linha)] + k;
   if (c >= static_cast<int>(celulas_.size()) || celulas_[static_cast<size_t>(c)].linha != linha) {
      return -1;
   }
   return c;
}

void TFormExercicio::DefineCalculado(int linha, double valor1, double valor2) {
   int c1 = Celula(linha, 0);
   int c2 = Celula(linha, 1);
   if (c1 >= 0)
      valorCalculado[static_cast<size_t>(c1)] = valor1;
   if (c2 >= 0)
      valorCalculado[static_cast<size_t>(c2)] = valor2;
}

void TFormExercicio::MarcaFornecida(int linha, const std::string& texto1,
                                    const std::string& texto2) {
   if (linha < 0 || linha >= numLinhas)
      return;
   fornecida_[static_cast<size_t>(linha)] = true;
   for (int k = 0; k < 2; ++k) {
      int c = Celula(linha, k);
      if (c < 0)
         continue;
      const QString texto = Q(k == 0 ? texto1 : texto2);
      if (QLineEdit* u = editUsuario[static_cast<size_t>(c)]) {
         u->setText(texto);
         u->setReadOnly(true);
      }
      if (QLineEdit* p = editCalculo[static_cast<size_t>(c)])
         p->setText(texto);
   }
}

bool TFormExercicio::LinhaColorida(int linha) const {
   return !PM_GetLinhaFornecida(linha);
}

std::string TFormExercicio::Formato(int celula) const {
   if (celula < 0 || celula >= PM_GetNumCelulas())
      return "%g";
   return celulas_[static_cast<size_t>(celula)].formato;
}

// ---- answer check -------------------------------------------------------------------------

bool TFormExercicio::ConfereValor(double digitado, double calculado) {
   if (!std::isfinite(calculado) || !std::isfinite(digitado))
      return false;
   double erro =
       IsDoubleZero(calculado, 1e-5) ? digitado - calculado : (digitado - calculado) / calculado;
   return IsDoubleZero(erro, g_toler_pu);
}

std::string TFormExercicio::TextoValor(const std::string& formato, double valor) {
   if (!std::isfinite(valor))
      return TextoSemValor;
   return DoubleToStrTela(formato, valor, '.');
}

void TFormExercicio::ActionExibeCalculoExecute() {
   const size_t n = celulas_.size();
   // The passes over each row's edits: "---" back to empty, parse (empty or
   // not a number counts as 0), empty shown as "---". An edit is written only
   // where its text changes: a blank answer that already shows "---" keeps
   // it untouched, and a screen reader is not sent its text twice over.
   for (size_t c = 0; c < n; ++c) {
      QLineEdit* e = editUsuario[c];
      QString texto = e ? e->text() : QString();
      if (texto.compare(Q(TextoSemValor), Qt::CaseInsensitive) == 0)
         texto.clear();
      double v = 0.0;
      StrToDouble(texto.toStdString(), v);
      valorUsuario[c] = v;
      if (e && texto.isEmpty() && e->text() != Q(TextoSemValor))
         e->setText(Q(TextoSemValor));
   }
   for (size_t c = 0; c < n; ++c) {
      acerto[c] = ConfereCelula(static_cast<int>(c), valorUsuario[c], valorCalculado[c]);
   }
   for (size_t c = 0; c < n; ++c) {
      if (LinhaColorida(celulas_[c].linha)) {
         TMarcaResposta::Marca(editUsuario[c],
                               acerto[c] ? TCorResposta::Acerto : TCorResposta::Erro);
      }
   }
   // The computed column, written where it changes (a second check of the
   // same case writes nothing).
   for (size_t c = 0; c < n; ++c) {
      QLineEdit* p = editCalculo[c];
      const QString texto = Q(TextoValor(Formato(static_cast<int>(c)), valorCalculado[c]));
      if (p && p->text() != texto)
         p->setText(texto);
   }
   ConfereRespostasProprias();
   DesenhaFasores();
   MostraResultado();
}

std::string TFormExercicio::TextoResultado(int certas, int erradas) {
   const std::string c = certas <= 0   ? std::string("Nenhuma resposta certa")
                         : certas == 1 ? std::string("1 resposta certa")
                                       : std::to_string(certas) + " respostas certas";
   const std::string e = erradas <= 0   ? std::string("nenhuma errada")
                         : erradas == 1 ? std::string("1 errada")
                                        : std::to_string(erradas) + " erradas";
   return c + ", " + e;
}

std::vector<QWidget*> TFormExercicio::Respostas() const {
   std::vector<QWidget*> respostas;
   for (size_t c = 0; c < celulas_.size(); ++c) {
      QLineEdit* e = editUsuario[c];
      if (e && !PM_GetLinhaFornecida(celulas_[c].linha) && e->isVisibleTo(this))
         respostas.push_back(e);
   }
   for (QWidget* w : respostasProprias_) {
      if (w->isVisibleTo(this))
         respostas.push_back(w);
   }
   return respostas;
}

bool TFormExercicio::HaRespostas() const {
   for (QWidget* w : Respostas()) {
      const auto* e = qobject_cast<const QLineEdit*>(w);
      if (TMarcaResposta::MarcaDe(w) != TCorResposta::Normal || (e && !e->text().isEmpty()))
         return true;
   }
   return false;
}

void TFormExercicio::MostraResultado() {
   // Counted as marked: a blank answer is wrong, a row left unmarked (a given
   // one) is no answer.
   int certas = 0;
   int erradas = 0;
   for (QWidget* w : Respostas()) {
      const TCorResposta marca = TMarcaResposta::MarcaDe(w);
      certas += marca == TCorResposta::Acerto ? 1 : 0;
      erradas += marca == TCorResposta::Erro ? 1 : 0;
   }
   const std::string texto = TextoResultado(certas, erradas);
   LabelResultado->setText(Q(texto));
   AnunciaAoLeitor(LabelResultado, texto);
}

bool TFormExercicio::ConfereCelula(int, double digitado, double calculado) const {
   return ConfereValor(digitado, calculado);
}

// ---- study-case files ------------------------------------------------------------------------

bool TFormExercicio::SalvaArquivo(const std::string& path) {
   try {
      TRegistroCaso registro = protocolo_->NovoRegistro();
      GravaRegistro(registro);
      return protocolo_->Grava(registro, path);
   } catch (const std::exception&) {
      return false;
   }
}

bool TFormExercicio::LeArquivo(const std::string& path) {
   try {
      return protocolo_->LeArquivo(
          path, [this](const TRegistroCaso& registro) { return LeRegistro(registro); });
   } catch (const std::exception&) {
   }
   return false;
}

void TFormExercicio::ActionSalvaCasoExecute() {
   protocolo_->SalvaArquivo(this, [this](const std::string& path) { return SalvaArquivo(path); });
}

void TFormExercicio::ActionLeCasoExecute() {
   EscondeFasores();
   if (protocolo_->AbreArquivo(this, [this](const std::string& path) { return LeArquivo(path); })) {
      MontaCaso();
      FocaPrimeiraResposta();
   }
}

// ---- new case and closing ---------------------------------------------------------------------

void TFormExercicio::ActionNovoCasoExecute() {
   EscondeFasores();
   if (!PopupMenu) {
      NovoCaso(-1);
      FocaPrimeiraResposta();
      return;
   }
   for (QAction* item : PopupMenu->actions()) {
      if (!item->isChecked())
         continue;
      item->setChecked(false);
      NovoCaso(item->data().toInt());
      FocaPrimeiraResposta();
      return;
   }
}

void TFormExercicio::ActionCloseExecute() {
   FechaFasores();
   close();
}

void TFormExercicio::reject() {
   FechaFasores();
   QDialog::reject();
}

void TFormExercicio::closeEvent(QCloseEvent* event) {
   FechaFasores();
   QDialog::closeEvent(event);
}

void TFormExercicio::keyPressEvent(QKeyEvent* event) {
   if (event->key() == Qt::Key_Escape) {
      event->accept();
      return;
   }
   QDialog::keyPressEvent(event);
}

void TFormExercicio::showEvent(QShowEvent* event) {
   QDialog::showEvent(event);
   if (isWindow()) {
      const QRect area = TPosicaoJanela::AreaDisponivel(this);
      const QPoint canto = TPosicaoJanela::DentroDaArea(area, TPosicaoJanela::TamanhoExterno(this),
                                                        frameGeometry().topLeft());
      if (canto != frameGeometry().topLeft())
         TPosicaoJanela::Move(this, canto);
   }
}

// ---- read access ---------------------------------------------------------------------------

double TFormExercicio::PM_GetValorCalculado(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? valorCalculado[static_cast<size_t>(celula)]
                                                     : 0.0;
}

bool TFormExercicio::PM_GetAcerto(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? acerto[static_cast<size_t>(celula)] : false;
}

TTipoValor TFormExercicio::PM_GetTipo(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? celulas_[static_cast<size_t>(celula)].tipo
                                                     : TTipoValor::Valor;
}

bool TFormExercicio::PM_GetLinhaFornecida(int linha) const {
   return linha >= 0 && linha < numLinhas ? fornecida_[static_cast<size_t>(linha)] : false;
}

QLineEdit* TFormExercicio::PM_GetEditUsuario(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? editUsuario[static_cast<size_t>(celula)]
                                                     : nullptr;
}

QLineEdit* TFormExercicio::PM_GetEditCalculo(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? editCalculo[static_cast<size_t>(celula)]
                                                     : nullptr;
}

int TFormExercicio::PM_GetLinha(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? celulas_[static_cast<size_t>(celula)].linha
                                                     : -1;
}
