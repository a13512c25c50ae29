// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a function in the place of a seam (a dialog, a question, a screen
// area) for as long as the guard lives, and the one that was there before
// back when it goes: a test never leaves a seam replaced behind it, also
// when an assertion ends it early.
//
//    TTroca aviso(DefineAviso, [&](const std::string& t) { vistos.push_back(t); });
//
// The seam is set by a function that takes the new function and returns the
// old one (DefineAviso, DefineConfirma, ...).

#include <utility>

template <class Fn>
class TTroca {
public:
   using Define = Fn (*)(Fn);

   template <class F>
   TTroca(Define define, F&& fn) : define_(define), anterior_(define(Fn(std::forward<F>(fn)))) {}
   ~TTroca() { define_(std::move(anterior_)); }

   TTroca(const TTroca&) = delete;
   TTroca& operator=(const TTroca&) = delete;

private:
   Define define_;
   Fn anterior_;
};

template <class Fn, class F>
TTroca(Fn (*)(Fn), F&&) -> TTroca<Fn>;
