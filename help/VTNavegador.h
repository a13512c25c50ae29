// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The embedded browser of the viewers, as the help library sees it. The
// browser engine is large and slow to load, so it lives in a small library of
// its own (QV_HelpWeb) that the first viewer loads; the viewers talk to it
// only through this interface and the one function the library exports.

#include <functional>

class QUrl;
class QWidget;

class VTNavegador {
public:
   virtual ~VTNavegador() = default;
   // The browser's widget, a child of the parent given at creation.
   virtual QWidget* Widget() const = 0;
   virtual void Navega(const QUrl& local) = 0;
   // Runs on every finished document, loaded or failed, with its location.
   // Nothing runs any more once the object is deleted.
   virtual void DefineAoConcluir(std::function<void(const QUrl&)> fn) = 0;
   // Runs, after the click, on every link of the page that the browser did not
   // follow because it leaves the page's folder, with the link's address.
   virtual void DefineAoRecusarLink(std::function<void(const QUrl&)> fn) = 0;
};

// What QV_HelpWeb exports, by this name, with C linkage.
inline constexpr const char* kFuncaoNovoNavegador = "QV_NovoNavegador";
using NovoNavegadorFn = VTNavegador* (*)(QWidget* pai);
