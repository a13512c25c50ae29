// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPacoteMhtml.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <set>

#include "Rtl.h"

namespace fs = std::filesystem;

namespace {

// The boundary contains '_', which is outside the base64 alphabet, and Url encodes its '='.
// Neither a body nor a location can therefore contain it.
const char* const kFronteira = "----=_QuelvarParte_0";
// Every Content-Location is this base followed by the path relative to the root, so the page's
// relative references resolve to the locations of the other parts.
const char* const kBase = "https://quelvar.invalid/";

// Lowers each byte without changing the length. Positions found in the lower-case copy therefore
// index the original text too, which is how Titulo, Atributo and Referencias keep the original
// case.
std::string Minusculas(std::string s) {
   for (char& c : s)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
   return s;
}

// Returns the lower-cased extension with its dot, so "A.PNG" gives ".png". A name without an
// extension gives "".
std::string Extensao(const std::string& nome) {
   return Minusculas(fs::path(nome).extension().string());
}

bool TipoConhecido(const std::string& nome) {
   return !TPacoteMhtml::TipoConteudo(nome).empty();
}

// Only relative paths of letters, digits, '.', '_', '-' and '/' pass. A ':', space, '%', '?' or
// '#' fails.
bool CaminhoLocalSimples(const std::string& ref) {
   if (ref.empty() || ref.front() == '/')
      return false;
   for (char c : ref) {
      const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' ||
                      c == '-' || c == '/';
      if (!ok)
         return false;
   }
   return true;
}

bool TemEsquema(const std::string& ref) {
   const size_t dois = ref.find(':');
   return dois != std::string::npos && ref.find('/') > dois;
}

// Percent-encodes what a URL path may not hold as it is.
std::string Url(const std::string& caminho) {
   static const char hex[] = "0123456789ABCDEF";
   std::string s;
   for (unsigned char c : caminho) {
      if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/' || c == '~') {
         s += static_cast<char>(c);
      } else {
         s += '%';
         s += hex[c >> 4];
         s += hex[c & 15];
      }
   }
   return kBase + s;
}

std::string Titulo(const std::string& html) {
   const std::string m = Minusculas(html);
   const size_t a = m.find("<title>");
   // If there is no "<title>", a is npos, so b is npos too and the result is "".
   const size_t b = a == std::string::npos ? a : m.find("</title>", a);
   if (b == std::string::npos)
      return "";
   return Trim(html.substr(a + 7, b - a - 7));
}

// Appends a boundary line, three headers, a blank line and the base64 body. The body's closing CR
// LF begins the delimiter of the next boundary line.
void Parte(std::string& out, const std::string& tipo, const std::string& local,
           const std::string& bytes) {
   out += "--";
   out += kFronteira;
   out += "\r\nContent-Type: " + tipo +
          "\r\nContent-Transfer-Encoding: base64\r\nContent-Location: " + local + "\r\n\r\n";
   out += TPacoteMhtml::Base64(bytes);
   out += "\r\n";
}

// The value of a quoted attribute inside one tag (lower-case names).
bool Atributo(const std::string& tag, const std::string& minusculas, const std::string& nome,
              std::string& valor) {
   for (size_t p = minusculas.find(nome); p != std::string::npos;
        p = minusculas.find(nome, p + 1)) {
      // The name must follow whitespace, so "data-src" is not found as "src". A tag starts with
      // "<img", so position 0 is never an attribute.
      if (p == 0 || !std::isspace(static_cast<unsigned char>(minusculas[p - 1])))
         continue;
      size_t q = p + nome.size();
      while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
         ++q;
      if (q >= tag.size() || tag[q] != '=')
         continue;
      ++q;
      while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
         ++q;
      // Unquoted values are skipped. A value ends at the same quote that opened it, and an
      // unterminated quote stops the search with false.
      if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\''))
         continue;
      const size_t fim = tag.find(tag[q], q + 1);
      if (fim == std::string::npos)
         return false;
      valor = tag.substr(q + 1, fim - q - 1);
      return true;
   }
   return false;
}

// A size in pixels: one to five digits, nothing else.
bool Pixels(const std::string& texto, int& valor) {
   if (texto.empty() || texto.size() > 5)
      return false;
   valor = 0;
   for (char c : texto) {
      if (c < '0' || c > '9')
         return false;
      valor = valor * 10 + (c - '0');
   }
   return valor > 0;
}

}  // namespace

// Lists one entry for each <img> tag with a .png src and both sizes in pixels, so the same file
// may appear several times with different sizes. The scan ends at the first tag with no '>'.
std::vector<TPacoteMhtml::Tamanho> TPacoteMhtml::TamanhosMostrados(const std::string& html) {
   std::vector<Tamanho> tamanhos;
   const std::string m = Minusculas(html);
   for (size_t p = m.find("<img"); p != std::string::npos; p = m.find("<img", p + 4)) {
      const size_t fim = m.find('>', p);
      if (fim == std::string::npos)
         break;
      const std::string tag = html.substr(p, fim - p);
      const std::string minusculas = m.substr(p, fim - p);
      Tamanho t;
      std::string largura, altura;
      if (Atributo(tag, minusculas, "src", t.ref) && Extensao(t.ref) == ".png" &&
          Atributo(tag, minusculas, "width", largura) && Pixels(largura, t.largura) &&
          Atributo(tag, minusculas, "height", altura) && Pixels(altura, t.altura))
         tamanhos.push_back(t);
   }
   return tamanhos;
}

bool TPacoteMhtml::TamanhoPng(const std::string& bytes, int& largura, int& altura) {
   static const char assinatura[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
   // The first 16 bytes are the PNG signature plus the IHDR length and type. Width and height
   // follow at offsets 16 and 20, so 24 bytes are needed.
   if (bytes.size() < 24 || bytes.compare(0, 16, assinatura, 16) != 0)
      return false;
   const auto inteiro = [&bytes](size_t i) {
      uint32_t v = 0;
      for (size_t k = 0; k < 4; ++k)
         v = (v << 8) | static_cast<unsigned char>(bytes[i + k]);
      return v;
   };
   const uint32_t w = inteiro(16), h = inteiro(20);
   // Values above 0x7FFFFFFF are refused so that they fit in an int. Zero is refused too.
   if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
      return false;
   largura = static_cast<int>(w);
   altura = static_cast<int>(h);
   return true;
}

TPacoteMhtml::TPacoteMhtml(std::string pasta) : raiz(std::move(pasta)) {}

// Chooses by the lower-cased extension. "" means the file type cannot be packed.
std::string TPacoteMhtml::TipoConteudo(const std::string& nome) {
   const std::string ext = Extensao(nome);
   if (ext == ".png")
      return "image/png";
   if (ext == ".svg")
      return "image/svg+xml";
   if (ext == ".jpg" || ext == ".jpeg")
      return "image/jpeg";
   if (ext == ".gif")
      return "image/gif";
   if (ext == ".css")
      return "text/css";
   return "";
}

std::string TPacoteMhtml::Base64(const std::string& bytes) {
   static const char tab[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
   std::string s;
   s.reserve(bytes.size() * 4 / 3 + bytes.size() / 38 + 8);
   size_t naLinha = 0;
   for (size_t i = 0; i < bytes.size(); i += 3) {
      // Bytes past the end are taken as 0 and their characters replaced by '='. For example, "f"
      // gives v = 0x660000, which encodes as "Zg==".
      const size_t resto = bytes.size() - i;
      const unsigned b0 = static_cast<unsigned char>(bytes[i]);
      const unsigned b1 = resto > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
      const unsigned b2 = resto > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0;
      const unsigned v = (b0 << 16) | (b1 << 8) | b2;
      // A line break goes before a group only once a full line of 76 characters has been written,
      // so the output never ends with a CR LF.
      if (naLinha == 76) {
         s += "\r\n";
         naLinha = 0;
      }
      s += tab[(v >> 18) & 63];
      s += tab[(v >> 12) & 63];
      s += resto > 1 ? tab[(v >> 6) & 63] : '=';
      s += resto > 2 ? tab[v & 63] : '=';
      naLinha += 4;
   }
   return s;
}

// Scans the whole page for src values and then for href values, keeping each reference the first
// time it appears. A src must be a simple local path of a known type. An href that is empty, an
// anchor, has a scheme or is of an unknown type is skipped as a link; otherwise it must pass the
// same check.
bool TPacoteMhtml::Referencias(const std::string& pagina, const std::string& html,
                               std::vector<std::string>& refs, std::string& erro) const {
   refs.clear();
   std::set<std::string> vistas;
   const std::string m = Minusculas(html);
   for (const std::string atributo : {"src", "href"}) {
      for (size_t p = m.find(atributo); p != std::string::npos; p = m.find(atributo, p + 1)) {
         // An attribute name stands after a blank and before "=" and a quote.
         if (p == 0 || !std::isspace(static_cast<unsigned char>(m[p - 1])))
            continue;
         size_t q = p + atributo.size();
         while (q < m.size() && std::isspace(static_cast<unsigned char>(m[q])))
            ++q;
         if (q >= m.size() || m[q] != '=')
            continue;
         ++q;
         while (q < m.size() && std::isspace(static_cast<unsigned char>(m[q])))
            ++q;
         if (q >= m.size() || (m[q] != '"' && m[q] != '\''))
            continue;
         // With no closing quote, the whole page is refused rather than the attribute being
         // skipped.
         const size_t fim = m.find(m[q], q + 1);
         if (fim == std::string::npos) {
            erro = pagina + ": atributo " + atributo + " sem fim";
            return false;
         }
         const std::string ref = html.substr(q + 1, fim - q - 1);
         const bool src = atributo == "src";
         if (!src && (ref.empty() || ref.front() == '#' || TemEsquema(ref) || !TipoConhecido(ref)))
            continue;
         if (!CaminhoLocalSimples(ref) || !TipoConhecido(ref)) {
            erro = pagina + ": referência que não pode ser empacotada: \"" + ref + "\"";
            return false;
         }
         if (vistas.insert(ref).second)
            refs.push_back(ref);
      }
   }
   return true;
}

// Reads the page, checks that it lies inside the root and collects its references. It then writes
// the headers, the page part, one part for each reference and the closing boundary. A failure sets
// erro and leaves mhtml untouched.
bool TPacoteMhtml::Monta(const std::string& pagina, std::string& mhtml, std::string& erro) const {
   std::string html;
   if (!LeArquivoInteiro(pagina, html)) {
      erro = pagina + ": não foi possível ler";
      return false;
   }
   std::error_code ec;
   // The paths are made absolute and normalised by their text alone, so ".." is resolved without
   // reading the disk.
   const fs::path base = fs::absolute(raiz, ec).lexically_normal();
   const fs::path arqPagina = fs::absolute(pagina, ec).lexically_normal();
   const fs::path relPagina = arqPagina.lexically_relative(base);
   // A relative path that starts with "..", or an empty one when no relative path exists, means
   // the page lies outside the root.
   if (relPagina.empty() || *relPagina.begin() == "..") {
      erro = pagina + ": fora da pasta " + raiz;
      return false;
   }
   std::vector<std::string> refs;
   if (!Referencias(pagina, html, refs, erro))
      return false;

   const std::vector<Tamanho> mostrados = TamanhosMostrados(html);

   const std::string local = Url(relPagina.generic_string());
   std::string out;
   out += "From: <Quelvar>\r\n";
   out += "Snapshot-Content-Location: " + local + "\r\n";
   const std::string titulo = Titulo(html);
   // The title is sent as a base64 encoded word, so non-ASCII letters survive in the header.
   if (!titulo.empty())
      out += "Subject: =?utf-8?B?" + Base64(titulo) + "?=\r\n";
   out += "MIME-Version: 1.0\r\n";
   out += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"";
   out += kFronteira;
   out += "\"\r\n\r\n";
   Parte(out, "text/html; charset=\"utf-8\"", local, html);

   for (const std::string& ref : refs) {
      // Resolved from the page's folder: "../estilo.css" from Manual/pagina.html gives estilo.css
      // under the root.
      const fs::path arq = (arqPagina.parent_path() / ref).lexically_normal();
      const fs::path rel = arq.lexically_relative(base);
      if (rel.empty() || *rel.begin() == "..") {
         erro = pagina + ": \"" + ref + "\" fica fora da pasta " + raiz;
         return false;
      }
      std::string bytes;
      if (!FileExists(arq.string()) || !LeArquivoInteiro(arq.string(), bytes)) {
         erro = pagina + ": arquivo não encontrado: \"" + ref + "\"";
         return false;
      }
      // Every stated size of the file must be exactly half its pixels. A 720 x 480 PNG passes at
      // 360 x 240 and fails at 720 x 480, which would need 1440 x 960.
      for (const Tamanho& t : mostrados) {
         if (t.ref != ref)
            continue;
         int largura = 0, altura = 0;
         if (!TamanhoPng(bytes, largura, altura)) {
            erro = pagina + ": \"" + ref + "\" não é uma figura PNG";
            return false;
         }
         if (largura != 2 * t.largura || altura != 2 * t.altura) {
            erro = pagina + ": \"" + ref + "\" tem " + std::to_string(largura) + " x " +
                   std::to_string(altura) + " pixels; mostrada em " + std::to_string(t.largura) +
                   " x " + std::to_string(t.altura) +
                   ", precisa do dobro: " + std::to_string(2 * t.largura) + " x " +
                   std::to_string(2 * t.altura);
            return false;
         }
      }
      // The location comes from the normalised path, not the reference's text, so it never
      // contains "..".
      Parte(out, TipoConteudo(ref), Url(rel.generic_string()), bytes);
   }
   out += "--";
   out += kFronteira;
   out += "--\r\n";
   // The result is handed over only at the end, so a refusal earlier on leaves the caller's string
   // unchanged.
   mhtml.swap(out);
   return true;
}
