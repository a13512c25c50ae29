// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise frame with a phasor-diagram window (modules 1 and 2): the
// window owns its phasor window, refills the shared phasor-set object before
// showing it beside itself, hides it whenever the case changes, and judges
// angles after folding them into (-180, 180].
//
// A window class derives from this instead of TFormExercicio, names its
// phasor window in the constructor and writes InsereConjuntosFasores.

#include <QMetaObject>
#include <QPointer>
#include <complex>
#include <string>

#include "TFormExercicio.h"
#include "VTFasores.h"

// Which phasor window the exercise owns.
enum class TJanelaFasor { Nenhuma, Fasor, FasorCsCf };

class TFormExercicioFasor : public TFormExercicio {
   Q_OBJECT

public:
   TFormExercicioFasor(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                       TWinControl* parent, const TConfigExercicio& config,
                       TJanelaFasor janelaFasor);
   ~TFormExercicioFasor() override;

   void DesenhaFasores() override;

   // An angle typed and computed agree when they agree once folded.
   static bool ConfereAngulo(double digitado, double calculado);

   QWidget* PM_GetFormFasor() const { return formFasor.data(); }

protected:
   // The window's phasor sets, in order (InsereConjunto...).
   virtual void InsereConjuntosFasores() {}

   void EscondeFasores() override;
   void FechaFasores() override;
   bool ConfereCelula(int celula, double digitado, double calculado) const override;
   // With the phasor window just shown, the outcome is said once that window
   // is active (see the .cpp).
   void AnunciaResultado(const std::string& texto) override;

   // ---- phasor sets (inside InsereConjuntosFasores) --------------------------------
   void InsereConjunto(int grupo, const std::string& titulo, const std::string& unidade,
                       const std::complex<double>* fasores, double escala);
   void InsereConjuntoPolar(int grupo, const std::string& titulo, const std::string& unidade,
                            const double* modulo, const double* anguloGrau, double escala);
   // Three phasor rows from primeiraLinha on, from their computed values.
   void InsereConjuntoLinhas(int grupo, const std::string& titulo, const std::string& unidade,
                             int primeiraLinha, double escala);

   VTFasores* objFasores = nullptr;
   QPointer<QWidget> formFasor;

private:
   // The outcome waiting for the phasor window to be active; its wait.
   void DizResultadoPendente(unsigned vez);
   std::string resultadoPendente_;
   unsigned vezResultado_ = 0;
   QMetaObject::Connection ativacao_;
};
