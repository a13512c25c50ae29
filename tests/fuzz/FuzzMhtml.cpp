// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web-archive packer's input: any bytes as a help page inside a small
// tree of pictures and a style sheet, with a picture outside the tree. What
// the packer promises: it answers at once; a refusal gives a reason; an
// archive packs only files inside the root, each named as the page names it
// in a path of the plain characters, the page first and whole, every part's
// base64 decoding to the file's bytes, closed by the last boundary.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzApoio.h"
#include "TPacoteMhtml.h"

namespace {

const char* const kFora = "FORA-DA-RAIZ";

int Valor64(char c) {
   if (c >= 'A' && c <= 'Z')
      return c - 'A';
   if (c >= 'a' && c <= 'z')
      return c - 'a' + 26;
   if (c >= '0' && c <= '9')
      return c - '0' + 52;
   if (c == '+')
      return 62;
   if (c == '/')
      return 63;
   return -1;
}

// Decodes the base64 of a part (lines of 76 characters, CR LF between).
bool Decodifica(const std::string& texto, std::string& bytes) {
   bytes.clear();
   unsigned acumulado = 0;
   int bits = 0;
   for (char c : texto) {
      if (c == '\r' || c == '\n' || c == '=')
         continue;
      const int v = Valor64(c);
      if (v < 0)
         return false;
      acumulado = (acumulado << 6) | static_cast<unsigned>(v);
      bits += 6;
      if (bits >= 8) {
         bits -= 8;
         bytes += static_cast<char>((acumulado >> bits) & 0xFFu);
      }
   }
   return true;
}

struct Parte {
   std::string local;
   std::string bytes;
};

// The archive's parts, in order; false when the archive is not well formed.
bool Partes(const std::string& mhtml, std::vector<Parte>& partes) {
   const std::string fronteira = "--" + std::string("----=_QuelvarParte_0");
   size_t p = mhtml.find(fronteira + "\r\n");
   while (p != std::string::npos) {
      const size_t local = mhtml.find("Content-Location: ", p);
      const size_t corpo = mhtml.find("\r\n\r\n", p);
      const size_t fim = mhtml.find("\r\n" + fronteira, corpo);
      if (local == std::string::npos || corpo == std::string::npos || fim == std::string::npos ||
          local > corpo)
         return false;
      const size_t fimLocal = mhtml.find("\r\n", local);
      Parte parte;
      parte.local = mhtml.substr(local + 18, fimLocal - local - 18);
      if (!Decodifica(mhtml.substr(corpo + 4, fim - corpo - 4), parte.bytes))
         return false;
      partes.push_back(parte);
      const size_t prox = fim + 2;
      if (mhtml.compare(prox, fronteira.size() + 4, fronteira + "--\r\n") == 0)
         return prox + fronteira.size() + 4 == mhtml.size();
      p = mhtml.compare(prox, fronteira.size() + 2, fronteira + "\r\n") == 0 ? prox
                                                                             : std::string::npos;
   }
   return false;
}

bool CaminhoSimples(const std::string& ref) {
   if (ref.empty() || ref.front() == '/')
      return false;
   for (char c : ref) {
      const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-' || c == '/';
      if (!ok)
         return false;
   }
   return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   static const std::string raiz = [] {
      const std::string r = fuzz::PastaFuzz::Arquivo("raiz");
      fuzz::PastaFuzz::Grava("raiz/figuras/a.png", "\x89PNG figura a");
      fuzz::PastaFuzz::Grava("raiz/figuras/b.svg", "<svg/>");
      fuzz::PastaFuzz::Grava("raiz/estilo.css", "body { color: black; }");
      fuzz::PastaFuzz::Grava("raiz/Livro/c.jpg", "JPEG c");
      // A picture beside the root, which no archive may carry.
      fuzz::PastaFuzz::Grava("fora.png", kFora);
      return r;
   }();
   const std::string html = fuzz::Texto(dados, n);
   const std::string pagina = fuzz::PastaFuzz::Grava("raiz/Livro/pagina.html", html);
   TPacoteMhtml pacote(raiz);

   std::vector<std::string> refs;
   std::string erroRefs;
   const bool okRefs = pacote.Referencias(pagina, html, refs, erroRefs);
   QV_PROMESSA(okRefs || !erroRefs.empty());
   for (const std::string& r : refs)
      QV_PROMESSA(CaminhoSimples(r) && !TPacoteMhtml::TipoConteudo(r).empty());

   std::string mhtml, erro;
   const bool ok = pacote.Monta(pagina, mhtml, erro);
   if (!ok) {
      QV_PROMESSA(!erro.empty());
      return 0;
   }
   QV_PROMESSA(okRefs);
   QV_PROMESSA(mhtml.rfind("From: <Quelvar>\r\n", 0) == 0);
   std::vector<Parte> partes;
   QV_PROMESSA(Partes(mhtml, partes));
   QV_PROMESSA(partes.size() == refs.size() + 1);
   QV_PROMESSA(partes[0].bytes == html);
   for (size_t i = 0; i < refs.size(); ++i) {
      std::string esperado;
      // A reference is resolved as a browser does, by its text: through a
      // folder that is not there ("../x/../estilo.css") it is still the file.
      const std::string arquivo =
          std::filesystem::path(raiz + "/Livro/" + refs[i]).lexically_normal().string();
      QV_PROMESSA(LeArquivoInteiro(arquivo, esperado));
      QV_PROMESSA(partes[i + 1].bytes == esperado);
      QV_PROMESSA(partes[i + 1].bytes != kFora);
      QV_PROMESSA(partes[i + 1].local.find("..") == std::string::npos);
   }
   return 0;
}
