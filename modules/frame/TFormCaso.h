// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise window on a plain case class: the window keeps the case, draws
// a new one, saves and reads its record through it; the window itself only
// computes the rows it shows (CalculaCaso) and fills its panels. TBase is the
// frame the window stands on (TFormExercicio, TFormExercicioFasor, or a
// module's own frame over them).
//
//    class TFormW : public TFormCaso<TFormExercicio, TCasoW> { ... };
//
// The case is held by value. Twins that share one window but each have a
// case class of their own, derived from a shared one, pass
// std::unique_ptr<TShared> as TCaso: the window then reaches the twin's case
// through the shared class.

#include <memory>
#include <utility>

#include "RegistroCaso.h"

namespace formcaso {
// How the window reaches a case it holds by value or through a unique_ptr.
template <class T>
struct TAcesso {
   using Caso = T;
   static T& De(T& c) { return c; }
   static const T& De(const T& c) { return c; }
};
template <class T>
struct TAcesso<std::unique_ptr<T>> {
   using Caso = T;
   static T& De(std::unique_ptr<T>& c) { return *c; }
   static const T& De(const std::unique_ptr<T>& c) { return *c; }
};
}  // namespace formcaso

template <class TBase, class TCaso>
class TFormCaso : public TBase {
   using TAcesso = formcaso::TAcesso<TCaso>;

public:
   // The base's constructors, the case made by its default constructor.
   using TBase::TBase;

   const typename TAcesso::Caso& PM_GetCaso() const { return TAcesso::De(caso); }
   typename TAcesso::Caso& PM_GetCaso() { return TAcesso::De(caso); }

protected:
   // A case made by the window (a twin's connection or kind of quantity),
   // then the base's arguments.
   template <class... TArgsBase>
   explicit TFormCaso(TCaso casoInicial, TArgsBase&&... argsBase)
       : TBase(std::forward<TArgsBase>(argsBase)...), caso(std::move(casoInicial)) {}

   // Draws through the case's IniciaExercicio. A case without one (drawn by
   // another name, or with the window's choices, such as a kind kept or
   // drawn) is drawn by its window's own SorteiaCaso.
   void SorteiaCaso() override {
      if constexpr (requires(typename TAcesso::Caso & c) { c.IniciaExercicio(); })
         PM_GetCaso().IniciaExercicio();
   }
   void GravaRegistro(TRegistroCaso& registro) const override {
      PM_GetCaso().GravaRegistro(registro);
   }
   bool LeRegistro(const TRegistroCaso& registro) override {
      return PM_GetCaso().LeRegistro(registro);
   }

   TCaso caso;
};
