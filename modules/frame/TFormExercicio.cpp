#include "TFormExercicio.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "Complexo.h"
#include "Fasor.h"
#include "Funcao.h"
#include "Globais.h"
#include "VTApl.h"
#include "VTFasores.h"
#include "VTInfoset.h"

namespace {

const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

void DefineCorFonte(QLineEdit* edit, const QColor& cor) {
   if (!edit)
      return;
   QPalette p = edit->palette();
   p.setColor(QPalette::Text, cor);
   edit->setPalette(p);
}

QString Q(const std::string& s) {
   return QString::fromStdString(s);
}

QToolButton* NovoBotao(QToolBar* barra, const char* nome, const char* texto) {
   auto* botao = new QToolButton(barra);
   botao->setObjectName(QString::fromLatin1(nome));
   botao->setText(QString::fromUtf8(texto));
   botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
   barra->addWidget(botao);
   return botao;
}

QAction* NovaAcao(QObject* dono, const char* nome, const char* texto) {
   auto* acao = new QAction(QString::fromUtf8(texto), dono);
   acao->setObjectName(QString::fromLatin1(nome));
   return acao;
}

}  // namespace

TFormExercicio::TFormExercicio(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                               TWinControl* parent, const TConfigExercicio& config)
    : QDialog(owner) {
   NumModulo = config.numModulo;
   NumSubmodulo = config.numSubmodulo;
   setWindowTitle(Q(config.titulo));

   ToolBar1 = new QToolBar(this);
   ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
   ToolButton1 = NovoBotao(ToolBar1, "ToolButton1", "   Fechar");
   ToolButton3 = NovoBotao(ToolBar1, "ToolButton3", "   Gerar Novo Caso");
   ToolButton4 = NovoBotao(ToolBar1, "ToolButton4", "   Ler de Arquivo");
   ToolButton5 = NovoBotao(ToolBar1, "ToolButton5", "   Salvar em Arquivo");
   ToolButton2 = NovoBotao(ToolBar1, "ToolButton2", "   Exibir Resultados");

   ActionClose = NovaAcao(this, "ActionClose", "Fechar");
   ActionNovoCaso = NovaAcao(this, "ActionNovoCaso", "Gerar Novo Caso de Teste");
   ActionExibeCalculo = NovaAcao(this, "ActionExibeCalculo", "Exibir Resultados");
   ActionLeCaso = NovaAcao(this, "ActionLeCaso", "Ler de Arquivo");
   ActionSalvaCaso = NovaAcao(this, "ActionSalvaCaso", "Salvar em Arquivo");
   connect(ActionClose, &QAction::triggered, this, &TFormExercicio::ActionCloseExecute);
   connect(ActionNovoCaso, &QAction::triggered, this, &TFormExercicio::ActionNovoCasoExecute);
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

   area_ = new QWidget(this);
   area_->setObjectName(QStringLiteral("AreaCaso"));
   StatusBar = new QStatusBar(this);
   StatusBar->setObjectName(QStringLiteral("StatusBar"));
   StatusBar->setSizeGripEnabled(false);
   StatusBar->showMessage(Q(config.textoStatus));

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
   if (config.janelaFasor != TJanelaFasor::Nenhuma)
      objFasores = BuscaObjeto<VTFasores>(apl);
   infoset = BuscaObjeto<VTInfoset>(apl);
   protocolo_ = std::make_unique<TProtocoloCaso>(infoset, NumModulo, NumSubmodulo, pastaCaso,
                                                 config.tamanhoRegistro);
   posiciona_ = config.posiciona;
   deslocTopo_ = config.deslocTopo;
   deslocEsquerda_ = config.deslocEsquerda;

   // The phasor window is this window's child: a modal exercise window then
   // leaves it usable, and it goes with this window.
   if (config.janelaFasor == TJanelaFasor::Fasor)
      formFasor = DLL_NewFormFasor(this, apl);
   if (config.janelaFasor == TJanelaFasor::FasorCsCf)
      formFasor = DLL_NewFormFasorCsCf(this, apl);
   if (formFasor)
      formFasor->hide();
}

TFormExercicio::~TFormExercicio() {
   delete formFasor.data();
}

// ---- building --------------------------------------------------------------------------

void TFormExercicio::InsereCelula(int linha, QLineEdit* usuario, QLineEdit* calculo,
                                  TTipoValor tipo, const std::string& formato) {
   celulas_.push_back({linha, tipo, formato});
   editUsuario.push_back(usuario);
   editCalculo.push_back(calculo);
   valorCalculado.push_back(0.0);
   valorUsuario.push_back(0.0);
   acerto.push_back(false);
   for (QLineEdit* e : {usuario, calculo}) {
      if (e)
         e->setAlignment(Qt::AlignCenter);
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
   return InsereLinha(usuarioMod, calculoMod, TTipoValor::Valor, formatoModulo, usuarioFas,
                      calculoFas, TTipoValor::Angulo, g_fmt_angulo_grau);
}

int TFormExercicio::InsereLinhaImpedancia(QLineEdit* usuarioR, QLineEdit* usuarioX,
                                          QLineEdit* calculoR, QLineEdit* calculoX,
                                          const std::string& formato) {
   return InsereLinha(usuarioR, calculoR, TTipoValor::Valor, formato, usuarioX, calculoX,
                      TTipoValor::Valor, formato);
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
   for (const auto& [tag, texto] : itens) {
      // Each item checks itself when chosen and then runs the new-case
      // handler, which looks for the checked item and clears the mark.
      QAction* item = PopupMenu->addAction(Q(texto));
      item->setObjectName(QStringLiteral("MenuItemNovoCaso%1").arg(tag));
      item->setCheckable(true);
      item->setData(tag);
      connect(item, &QAction::triggered, this, &TFormExercicio::ActionNovoCasoExecute);
   }
}

void TFormExercicio::ConcluiMontagem() {
   for (QLineEdit* e : area_->findChildren<QLineEdit*>())
      e->setAlignment(Qt::AlignCenter);
   // A form laid out by positions only gives no size hint; keep its size.
   if (!area_->layout())
      area_->setMinimumSize(area_->size());
   adjustSize();
   // Inside a parent control the window is maximised there; only a top-level
   // window is centred on the screen, with the class's offsets.
   if (!posiciona_ || !isWindow())
      return;
   if (QScreen* tela = screen()) {
      const QRect r = tela->geometry();
      const QRect f = frameGeometry();
      move((r.width() - f.width()) / 2 + deslocEsquerda_,
           (r.height() - f.height()) / 2 + deslocTopo_);
   }
}

// ---- case set-up -------------------------------------------------------------------------

void TFormExercicio::GeraCasoInicial() {
   EscondeFasores();
   SorteiaCaso();
   MontaCaso();
}

void TFormExercicio::NovoCaso(int) {
   SorteiaCaso();
   MontaCaso();
}

void TFormExercicio::MontaCaso() {
   for (double& v : valorCalculado)
      v = 0.0;
   CalculaCaso();
   PreparaTela();
   PreencheFornecidos();
}

void TFormExercicio::PreparaTela() {
   PreencheDados();
   for (size_t i = 0; i < fornecida_.size(); ++i)
      fornecida_[i] = false;
   for (QLineEdit* e : editUsuario) {
      if (!e)
         continue;
      e->setText(QString());
      e->setReadOnly(false);
      DefineCorFonte(e, Qt::black);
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

bool TFormExercicio::ConfereValor(double digitado, double calculado, TTipoValor tipo) {
   if (!std::isfinite(calculado) || !std::isfinite(digitado))
      return false;
   if (tipo == TTipoValor::Angulo) {
      digitado = Angulo180(digitado);
      calculado = Angulo180(calculado);
   }
   double erro =
       IsDoubleZero(calculado, 1e-5) ? digitado - calculado : (digitado - calculado) / calculado;
   return IsDoubleZero(erro, g_toler_pu);
}

std::string TFormExercicio::TextoValor(const std::string& formato, double valor) {
   if (!std::isfinite(valor))
      return TextoSemValor;
   return DoubleToStr(formato, valor, '.');
}

void TFormExercicio::ActionExibeCalculoExecute() {
   const size_t n = celulas_.size();
   // The three passes over each row's edits: "---" back to empty, parse
   // (empty or not a number counts as 0), empty shown as "---".
   for (int linha = 0; linha < numLinhas; ++linha) {
      std::vector<int> cels;
      for (int k = 0; k < 2; ++k) {
         int c = Celula(linha, k);
         if (c >= 0)
            cels.push_back(c);
      }
      for (int c : cels) {
         QLineEdit* e = editUsuario[static_cast<size_t>(c)];
         if (e && e->text().compare(Q(TextoSemValor), Qt::CaseInsensitive) == 0)
            e->clear();
      }
      for (int c : cels) {
         QLineEdit* e = editUsuario[static_cast<size_t>(c)];
         double v = 0.0;
         StrToDouble(e ? e->text().toStdString() : std::string(), v);
         valorUsuario[static_cast<size_t>(c)] = v;
      }
      for (int c : cels) {
         QLineEdit* e = editUsuario[static_cast<size_t>(c)];
         if (e && e->text().isEmpty())
            e->setText(Q(TextoSemValor));
      }
   }
   for (size_t c = 0; c < n; ++c) {
      acerto[c] = ConfereValor(valorUsuario[c], valorCalculado[c], celulas_[c].tipo);
   }
   for (size_t c = 0; c < n; ++c) {
      if (LinhaColorida(celulas_[c].linha)) {
         DefineCorFonte(editUsuario[c], acerto[c] ? kVerde : kVermelho);
      }
   }
   for (size_t c = 0; c < n; ++c) {
      if (QLineEdit* p = editCalculo[c]) {
         p->setText(Q(TextoValor(Formato(static_cast<int>(c)), valorCalculado[c])));
      }
   }
   DesenhaFasores();
}

// ---- phasors -------------------------------------------------------------------------------

void TFormExercicio::EscondeFasores() {
   if (formFasor)
      formFasor->hide();
}

void TFormExercicio::DesenhaFasores() {
   if (!formFasor || !objFasores)
      return;
   formFasor->move(x() + frameGeometry().width(), y());
   objFasores->LimpaFasores();
   InsereConjuntosFasores();
   formFasor->show();
   formFasor->raise();
   formFasor->repaint();
}

void TFormExercicio::InsereConjunto(int grupo, const std::string& titulo,
                                    const std::string& unidade, const std::complex<double>* fasores,
                                    double escala) {
   if (!objFasores || !fasores)
      return;
   // A value that is not finite would wreck the diagram's scale: draw it as 0.
   std::complex<double> f[4] = {Czero(), Czero(), Czero(), Czero()};
   for (int i = 0; i < 3; ++i) {
      if (std::isfinite(fasores[i].real()) && std::isfinite(fasores[i].imag()))
         f[i] = fasores[i];
   }
   objFasores->InsereFasores(grupo, titulo, unidade, f, std::isfinite(escala) ? escala : 0.0);
}

void TFormExercicio::InsereConjuntoPolar(int grupo, const std::string& titulo,
                                         const std::string& unidade, const double* modulo,
                                         const double* anguloGrau, double escala) {
   if (!modulo || !anguloGrau)
      return;
   std::complex<double> f[4] = {Czero(), Czero(), Czero(), Czero()};
   for (int i = 0; i < 3; ++i) {
      double a = AngRad(anguloGrau[i]);
      f[i] = std::complex<double>(modulo[i] * std::cos(a), modulo[i] * std::sin(a));
   }
   InsereConjunto(grupo, titulo, unidade, f, escala);
}

void TFormExercicio::InsereConjuntoLinhas(int grupo, const std::string& titulo,
                                          const std::string& unidade, int primeiraLinha,
                                          double escala) {
   double modulo[3] = {0.0, 0.0, 0.0};
   double angulo[3] = {0.0, 0.0, 0.0};
   for (int i = 0; i < 3; ++i) {
      int cm = Celula(primeiraLinha + i, 0);
      int ca = Celula(primeiraLinha + i, 1);
      if (cm >= 0)
         modulo[i] = valorCalculado[static_cast<size_t>(cm)];
      if (ca >= 0)
         angulo[i] = valorCalculado[static_cast<size_t>(ca)];
   }
   InsereConjuntoPolar(grupo, titulo, unidade, modulo, angulo, escala);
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
      TRegistroCaso registro = protocolo_->NovoRegistro();
      switch (protocolo_->Le(path, registro)) {
         case TProtocoloCaso::TLeitura::Erro:
            return false;
         case TProtocoloCaso::TLeitura::OutroModulo:
            TProtocoloCaso::AvisaLeitura(TProtocoloCaso::TLeitura::OutroModulo);
            return true;
         case TProtocoloCaso::TLeitura::Ok:
            return LeRegistro(registro);
      }
   } catch (const std::exception&) {
   }
   return false;
}

void TFormExercicio::ActionSalvaCasoExecute() {
   std::string path = protocolo_->EscolheArquivoSalvar(this);
   if (path.empty())
      return;
   TProtocoloCaso::AvisaGravacao(SalvaArquivo(path));
}

void TFormExercicio::ActionLeCasoExecute() {
   EscondeFasores();
   std::string path = protocolo_->EscolheArquivoAbrir(this);
   if (path.empty())
      return;
   if (!LeArquivo(path)) {
      TProtocoloCaso::AvisaLeitura(TProtocoloCaso::TLeitura::Erro);
      return;
   }
   MontaCaso();
}

// ---- new case and closing ---------------------------------------------------------------------

void TFormExercicio::ActionNovoCasoExecute() {
   EscondeFasores();
   if (!PopupMenu) {
      NovoCaso(-1);
      return;
   }
   for (QAction* item : PopupMenu->actions()) {
      if (!item->isChecked())
         continue;
      item->setChecked(false);
      NovoCaso(item->data().toInt());
      return;
   }
}

void TFormExercicio::ActionCloseExecute() {
   if (formFasor)
      formFasor->close();
   close();
}

void TFormExercicio::reject() {
   if (formFasor)
      formFasor->close();
   QDialog::reject();
}

void TFormExercicio::closeEvent(QCloseEvent* event) {
   if (formFasor)
      formFasor->close();
   QDialog::closeEvent(event);
}

// ---- read access ---------------------------------------------------------------------------

double TFormExercicio::PM_GetValorCalculado(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? valorCalculado[static_cast<size_t>(celula)]
                                                     : 0.0;
}

double TFormExercicio::PM_GetValorUsuario(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? valorUsuario[static_cast<size_t>(celula)]
                                                     : 0.0;
}

bool TFormExercicio::PM_GetAcerto(int celula) const {
   return celula >= 0 && celula < PM_GetNumCelulas() ? acerto[static_cast<size_t>(celula)] : false;
}

bool TFormExercicio::PM_GetLinhaFornecida(int linha) const {
   return linha >= 0 && linha < numLinhas ? fornecida_[static_cast<size_t>(linha)] : false;
}
