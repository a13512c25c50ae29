// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packs an HTML page and the local files it refers to into one MHTML web
// archive (multipart/related), the form in which the help viewers show their
// documents. A tool of the build, not of the program.
//
// Packed: every src="..." and every href="..." that names a local picture or
// style sheet, as a path relative to the page with the characters
// A-Z a-z 0-9 . _ - / only, inside the root folder. A src that names no
// such file stops the packing, so a misspelt picture fails the build instead
// of leaving a hole in a document. Files referred to from style sheets
// (url(...)) are not followed.
//
// A PNG picture that an <img> shows at a given width and height holds twice
// as many pixels each way, so that it stays sharp on a screen of twice the
// density; any other size stops the packing.

#include <string>
#include <vector>

class TPacoteMhtml {
public:
   // raiz: the folder that every packed file must lie in; the parts' locations
   // are their paths relative to it.
   explicit TPacoteMhtml(std::string raiz);

   // The archive of the page; false with a reason in erro.
   bool Monta(const std::string& pagina, std::string& mhtml, std::string& erro) const;

   // The referenced names that are packed, in order of first appearance.
   bool Referencias(const std::string& pagina, const std::string& html,
                    std::vector<std::string>& refs, std::string& erro) const;

   // The shown sizes that the page's <img> tags give their PNG pictures
   // (width and height both stated, in pixels), by the src as written.
   struct Tamanho {
      std::string ref;
      int largura = 0;
      int altura = 0;
   };
   static std::vector<Tamanho> TamanhosMostrados(const std::string& html);
   // The pixel size a PNG's header states; false for bytes that are no PNG.
   static bool TamanhoPng(const std::string& bytes, int& largura, int& altura);

   static std::string Base64(const std::string& bytes);
   static std::string TipoConteudo(const std::string& nome);

private:
   std::string raiz;
};
