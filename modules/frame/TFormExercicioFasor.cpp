// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormExercicioFasor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <utility>

#include "Complexo.h"
#include "Fasor.h"
#include "Funcao.h"
#include "TPosicaoJanela.h"
#include "VTApl.h"
#include "VTFasores.h"

namespace {

// Milliseconds to wait for the window manager to activate the phasor window
// before the outcome is said all the same.
constexpr int kEsperaAtivacao = 1500;

}  // namespace

TFormExercicioFasor::TFormExercicioFasor(TComponent* owner, VTApl* apl,
                                         const std::string& pastaEstudos, TWinControl* parent,
                                         const TConfigExercicio& config, TJanelaFasor janelaFasor)
    : TFormExercicio(owner, apl, pastaEstudos, parent, config) {
   if (janelaFasor != TJanelaFasor::Nenhuma)
      objFasores = BuscaObjeto<VTFasores>(apl);
   // The phasor window is this window's child: a modal exercise window then
   // leaves it usable, and it goes with this window, which frees it.
   if (janelaFasor == TJanelaFasor::Fasor)
      formFasor = DLL_NewFormFasor(this, apl);
   if (janelaFasor == TJanelaFasor::FasorCsCf)
      formFasor = DLL_NewFormFasorCsCf(this, apl);
   if (formFasor)
      formFasor->hide();
}

TFormExercicioFasor::~TFormExercicioFasor() = default;

bool TFormExercicioFasor::ConfereAngulo(double digitado, double calculado) {
   if (!std::isfinite(calculado) || !std::isfinite(digitado))
      return false;
   return ConfereValor(Angulo180(digitado), Angulo180(calculado));
}

bool TFormExercicioFasor::ConfereCelula(int celula, double digitado, double calculado) const {
   if (PM_GetTipo(celula) == TTipoValor::Angulo)
      return ConfereAngulo(digitado, calculado);
   return ConfereValor(digitado, calculado);
}

void TFormExercicioFasor::EscondeFasores() {
   if (formFasor)
      formFasor->hide();
}

void TFormExercicioFasor::FechaFasores() {
   if (formFasor)
      formFasor->close();
}

void TFormExercicioFasor::DesenhaFasores() {
   if (!formFasor || !objFasores)
      return;
   // Beside this window and on the screen, smaller where the screen is
   // narrow, never over an edit: the marks and the values stay readable.
   const QList<QLineEdit*> edits = findChildren<QLineEdit*>();
   TPosicaoJanela::PoeAoLado(this, formFasor,
                             std::vector<const QWidget*>(edits.begin(), edits.end()));
   objFasores->LimpaFasores();
   InsereConjuntosFasores();
   formFasor->show();
   formFasor->raise();
   formFasor->repaint();
}

void TFormExercicioFasor::AnunciaResultado(const std::string& texto) {
   QObject::disconnect(ativacao_);
   const unsigned vez = ++vezResultado_;
   // The phasor window the check has just shown takes the focus when the
   // window manager activates it. Orca, flooded with the events of the
   // check, drops a notification that comes before that activation: the
   // outcome is said once the window is active, after its description.
   if (!formFasor || !formFasor->isVisible() || formFasor->isActiveWindow()) {
      resultadoPendente_.clear();
      TFormExercicio::AnunciaResultado(texto);
      return;
   }
   resultadoPendente_ = texto;
   ativacao_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, vez](QWindow* w) {
      if (formFasor && w && w == formFasor->windowHandle())
         QTimer::singleShot(0, this, [this, vez] { DizResultadoPendente(vez); });
   });
   QTimer::singleShot(kEsperaAtivacao, this, [this, vez] { DizResultadoPendente(vez); });
}

void TFormExercicioFasor::DizResultadoPendente(unsigned vez) {
   // Only the last check's outcome, and only while the line still shows it
   // (a new set-up of the case clears it).
   if (vez != vezResultado_ || resultadoPendente_.empty())
      return;
   QObject::disconnect(ativacao_);
   const std::string texto = std::exchange(resultadoPendente_, std::string());
   if (LabelResultado->text() == QString::fromStdString(texto))
      TFormExercicio::AnunciaResultado(texto);
}

void TFormExercicioFasor::InsereConjunto(int grupo, const std::string& titulo,
                                         const std::string& unidade,
                                         const std::complex<double>* fasores, double escala) {
   if (!objFasores || !fasores)
      return;
   // A value that is not finite would wreck the diagram's scale: draw it as 0.
   std::complex<double> f[4] = {Czero(), Czero(), Czero(), Czero()};
   for (int i = 0; i < 3; ++i) {
      if (IsComplexFinite(fasores[i]))
         f[i] = fasores[i];
   }
   objFasores->InsereFasores(grupo, titulo, unidade, f, std::isfinite(escala) ? escala : 0.0);
}

void TFormExercicioFasor::InsereConjuntoPolar(int grupo, const std::string& titulo,
                                              const std::string& unidade, const double* modulo,
                                              const double* anguloGrau, double escala) {
   if (!modulo || !anguloGrau)
      return;
   std::complex<double> f[4] = {Czero(), Czero(), Czero(), Czero()};
   for (int i = 0; i < 3; ++i)
      f[i] = Fasor(modulo[i], anguloGrau[i]);
   InsereConjunto(grupo, titulo, unidade, f, escala);
}

void TFormExercicioFasor::InsereConjuntoLinhas(int grupo, const std::string& titulo,
                                               const std::string& unidade, int primeiraLinha,
                                               double escala) {
   double modulo[3] = {0.0, 0.0, 0.0};
   double angulo[3] = {0.0, 0.0, 0.0};
   for (int i = 0; i < 3; ++i) {
      modulo[i] = PM_GetValorCalculado(Celula(primeiraLinha + i, 0));
      angulo[i] = PM_GetValorCalculado(Celula(primeiraLinha + i, 1));
   }
   InsereConjuntoPolar(grupo, titulo, unidade, modulo, angulo, escala);
}
