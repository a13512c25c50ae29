// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLinkExterno.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {

// Empty until Define is called; as a function-local static it is built on first use.
TLinkExterno::AbreFn& Atual() {
   static TLinkExterno::AbreFn fn;
   return fn;
}

}  // namespace

TLinkExterno::AbreFn TLinkExterno::Define(AbreFn fn) {
   // std::exchange hands back the previous function, which a test can pass to Define again to
   // restore it.
   return std::exchange(Atual(), std::move(fn));
}

bool TLinkExterno::Abre(const QUrl& url) {
   // A non-empty replacement wins; otherwise the desktop opens the url.
   if (Atual())
      return Atual()(url);
   return QDesktopServices::openUrl(url);
}
