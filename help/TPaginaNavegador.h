// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help page as the desktop's web browser shows it: one HTML file made from
// the page's web archive, its pictures and style sheets written into it as
// data addresses. Screen readers read a page in the desktop's browser as a
// document (headings, tables, line by line), which they do not do inside
// the viewer's embedded browser.
//
// The file keeps the viewer's offline rules in a browser that knows nothing
// of them: a content security policy lets it run no script and fetch nothing
// but what it holds, its links' names are not looked up in advance, and the
// tags that would make a request or leave the page by themselves (a <link>
// that is not one of its own style sheets, a <meta> refresh) are left out.
// Links stay as they are: following one is the student's own step.

#include <string>

class TPaginaNavegador {
public:
   // The policy written first into the page's head.
   static const char* const kPolitica;

   // The page of a web archive (multipart/related, parts in base64 or
   // unencoded) as one HTML file; false when the bytes hold no such archive
   // with an HTML page. Runs in time proportional to the archive's size.
   static bool Monta(const std::string& mhtml, std::string& html);
};
