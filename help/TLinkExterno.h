// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands an address that leaves a help page to the desktop (its web browser,
// its mail program), so that the viewer itself never goes online. Tests
// replace the desktop with a function of their own.

#include <functional>

class QUrl;

class TLinkExterno {
public:
   // Opens url on the desktop; false when nothing took it.
   using AbreFn = std::function<bool(const QUrl& url)>;

   // Replaces the desktop (an empty function restores it); answers the one before.
   static AbreFn Define(AbreFn fn);
   static bool Abre(const QUrl& url);
};
