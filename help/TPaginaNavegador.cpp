// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPaginaNavegador.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "Rtl.h"

// Any fetch not named falls back to default-src 'none', scripts included. Pictures, style sheets
// and fonts may come only from data addresses, which is why Monta writes parts as such. Inline
// styles still apply.
const char* const TPaginaNavegador::kPolitica =
    "default-src 'none'; img-src data:; style-src data: 'unsafe-inline'; font-src data:; "
    "base-uri 'none'; form-action 'none'";

namespace {

using Campos = std::map<std::string, std::string>;

// The cast keeps bytes above 127, which are negative as char, out of std::isspace's undefined
// range.
bool Espaco(char c) {
   return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Minusculas(std::string s) {
   for (char& c : s)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
   return s;
}

// The header lines from pos to the blank line that ends them, pos left past
// it; false when the text ends first. Names in lower case; a folded line
// continues the field before it.
bool LeCampos(const std::string& t, size_t& pos, Campos& campos) {
   // The name of the field a folded line joins. While it is empty, before any field, such a line
   // is dropped.
   std::string ultimo;
   while (pos < t.size()) {
      const size_t fim = t.find('\n', pos);
      if (fim == std::string::npos)
         return false;
      std::string linha = t.substr(pos, fim - pos);
      pos = fim + 1;
      if (!linha.empty() && linha.back() == '\r')
         linha.pop_back();
      if (linha.empty())
         return true;
      if (Espaco(linha[0])) {
         if (!ultimo.empty())
            campos[ultimo] += " " + Trim(linha);
         continue;
      }
      const size_t dois = linha.find(':');
      // A line without a colon is skipped and ultimo is kept, so a folded line after it still
      // joins the earlier field.
      if (dois == std::string::npos)
         continue;
      ultimo = Minusculas(Trim(linha.substr(0, dois)));
      campos[ultimo] = Trim(linha.substr(dois + 1));
   }
   return false;
}

std::string Campo(const Campos& campos, const std::string& nome) {
   const auto it = campos.find(nome);
   return it == campos.end() ? std::string() : it->second;
}

// The type of a Content-Type value, without its parameters.
std::string Tipo(const std::string& valor) {
   // With no ';', find gives npos and the whole value is taken: "Text/HTML; charset=utf-8" gives
   // "text/html".
   return Minusculas(Trim(valor.substr(0, valor.find(';'))));
}

// A parameter of a header value (boundary="x"), without its quotes.
std::string Parametro(const std::string& valor, const std::string& nome) {
   size_t p = valor.find(';');
   while (p != std::string::npos) {
      const size_t prox = valor.find(';', p + 1);
      const std::string trecho =
          valor.substr(p + 1, prox == std::string::npos ? prox : prox - p - 1);
      const size_t igual = trecho.find('=');
      // The first match wins. For "multipart/related; type=\"text/html\"; boundary=\"b1\"" with
      // nome "boundary", the type segment is passed over and b1 is returned.
      if (igual != std::string::npos && Minusculas(Trim(trecho.substr(0, igual))) == nome) {
         std::string v = Trim(trecho.substr(igual + 1));
         if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
         return v;
      }
      p = prox;
   }
   return {};
}

bool Decodifica(const std::string& codificacao, const std::string& corpo, QByteArray& bytes) {
   if (codificacao == "base64") {
      QByteArray limpo;
      limpo.reserve(static_cast<qsizetype>(corpo.size()));
      // An archive wraps base64 into lines, so whitespace goes before decoding.
      for (char c : corpo)
         if (!Espaco(c))
            limpo += c;
      const auto r = QByteArray::fromBase64Encoding(limpo, QByteArray::AbortOnBase64DecodingErrors);
      if (!r)
         return false;
      bytes = r.decoded;
      return true;
   }
   if (codificacao.empty() || codificacao == "7bit" || codificacao == "8bit" ||
       codificacao == "binary") {
      bytes = QByteArray::fromStdString(corpo);
      return true;
   }
   // Any other encoding, quoted-printable included, fails here, and Partes leaves that part out.
   return false;
}

// How a location is compared: its path's "." and ".." taken, no fragment.
std::string Chave(const QUrl& url) {
   return url.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment)
       .toString(QUrl::FullyEncoded)
       .toStdString();
}

struct Parte {
   std::string tipo;
   std::string charset;
   std::string local;
   QByteArray bytes;
};

// The parts of a multipart body, each decoded; a part whose bytes cannot be
// decoded is left out.
std::vector<Parte> Partes(const std::string& t, size_t pos, const std::string& fronteira) {
   std::vector<Parte> partes;
   const std::string delimitador = "--" + fronteira;
   // The first delimiter is either right at pos or after some newline; any preamble before it is
   // skipped.
   size_t p =
       t.compare(pos, delimitador.size(), delimitador) == 0 ? pos : t.find("\n" + delimitador, pos);
   if (p != std::string::npos && t[p] == '\n')
      ++p;
   while (p != std::string::npos) {
      const size_t depois = p + delimitador.size();
      // The closing delimiter, "--" plus the boundary plus "--", ends the parts; nothing after it
      // is read.
      if (t.compare(depois, 2, "--") == 0)
         break;
      const size_t linha = t.find('\n', depois);
      if (linha == std::string::npos)
         break;
      const size_t inicio = linha + 1;
      // A part runs up to the newline before the next delimiter. With no further delimiter, it
      // runs to the end and the loop stops after it.
      const size_t prox = t.find("\n" + delimitador, inicio);
      std::string texto = t.substr(inicio, prox == std::string::npos ? prox : prox - inicio);
      // The newline belongs to the delimiter, so a CR just before it is part of the line break,
      // not of the body.
      if (!texto.empty() && texto.back() == '\r')
         texto.pop_back();
      Campos campos;
      size_t corpo = 0;
      QByteArray bytes;
      // A part with unterminated headers or an undecodable body is skipped, and the loop goes on
      // to the next part.
      if (LeCampos(texto, corpo, campos) &&
          Decodifica(Minusculas(Campo(campos, "content-transfer-encoding")), texto.substr(corpo),
                     bytes)) {
         const std::string tipo = Campo(campos, "content-type");
         partes.push_back({Tipo(tipo), Parametro(tipo, "charset"),
                           Campo(campos, "content-location"), std::move(bytes)});
      }
      p = prox == std::string::npos ? prox : prox + 1;
   }
   return partes;
}

// An attribute of a tag: its name in lower case and where its value lies.
struct Atributo {
   std::string nome;
   // These are offsets into the tag, with the value's quotes excluded. An attribute with no value
   // has an empty range right after its name.
   size_t inicio = 0;
   size_t fim = 0;
};

// <img SRC="a.png" alt=x> gives {src, 10, 15} and {alt, 21, 22}.
std::vector<Atributo> Atributos(const std::string& tag) {
   std::vector<Atributo> lista;
   size_t i = 1;
   while (i < tag.size() && !Espaco(tag[i]) && tag[i] != '>' && tag[i] != '/')
      ++i;
   while (i < tag.size()) {
      while (i < tag.size() && (Espaco(tag[i]) || tag[i] == '/'))
         ++i;
      const size_t nome = i;
      while (i < tag.size() && !Espaco(tag[i]) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/')
         ++i;
      if (i == nome)
         break;
      Atributo a{Minusculas(tag.substr(nome, i - nome)), i, i};
      while (i < tag.size() && Espaco(tag[i]))
         ++i;
      if (i < tag.size() && tag[i] == '=') {
         ++i;
         while (i < tag.size() && Espaco(tag[i]))
            ++i;
         if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const size_t fecha = tag.find(tag[i], i + 1);
            a.inicio = i + 1;
            // An unclosed quote runs the value to the tag's end. i then passes the end, and the
            // loop stops.
            a.fim = fecha == std::string::npos ? tag.size() : fecha;
            i = a.fim + 1;
         } else {
            a.inicio = i;
            // An unquoted value ends at a space or '>'; a '/' stays in it, so src=a.png/> reads
            // "a.png/".
            while (i < tag.size() && !Espaco(tag[i]) && tag[i] != '>')
               ++i;
            a.fim = i;
         }
      }
      lista.push_back(a);
   }
   return lista;
}

// Where the tag that starts at p ends (its '>'), quoted values skipped.
size_t FimTag(const std::string& html, size_t p) {
   // Holds the open quote character, or 0. A '>' inside quotes does not end the tag, so <a
   // title="x>y"> ends at its last '>'.
   char aspas = 0;
   for (size_t i = p + 1; i < html.size(); ++i) {
      const char c = html[i];
      if (aspas) {
         if (c == aspas)
            aspas = 0;
      } else if (c == '"' || c == '\'') {
         aspas = c;
      } else if (c == '>') {
         return i;
      }
   }
   return std::string::npos;
}

// Takes only letters and digits after '<'. "</head>" and "<!DOCTYPE" give an empty name, and
// "<header>" gives "header", so only opening tags match later.
std::string NomeTag(const std::string& tag) {
   size_t i = 1;
   while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])))
      ++i;
   return Minusculas(tag.substr(1, i - 1));
}

// A charset name as it may be written into the page.
bool NomeCharset(const std::string& nome) {
   // The name is written inside a quoted attribute, so only letters, digits, '-' and '_' up to 40
   // characters are accepted; these cannot close the quotes or add markup. Any other name gets no
   // charset tag.
   if (nome.empty() || nome.size() > 40)
      return false;
   for (char c : nome)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
         return false;
   return true;
}

}  // namespace

bool TPaginaNavegador::Monta(const std::string& mhtml, std::string& html) {
   size_t pos = 0;
   Campos campos;
   if (!LeCampos(mhtml, pos, campos))
      return false;
   const std::string tipo = Campo(campos, "content-type");
   const std::string fronteira = Parametro(tipo, "boundary");
   // The type is compared in lower case and without parameters, so "Multipart/Related; boundary=b"
   // passes; a boundary over 200 characters is refused.
   if (Tipo(tipo) != "multipart/related" || fronteira.empty() || fronteira.size() > 200)
      return false;
   const std::vector<Parte> partes = Partes(mhtml, pos, fronteira);

   // The page: the part the archive names as its snapshot, else its first page.
   const std::string instantaneo = Campo(campos, "snapshot-content-location");
   // Two passes: a part at the snapshot location wins, otherwise the first HTML part; !pagina
   // keeps the earliest match in each pass.
   const Parte* pagina = nullptr;
   for (const Parte& p : partes)
      if (!pagina && p.tipo == "text/html" && !instantaneo.empty() && p.local == instantaneo)
         pagina = &p;
   for (const Parte& p : partes)
      if (!pagina && p.tipo == "text/html")
         pagina = &p;
   if (!pagina)
      return false;

   // What the page may take from the archive, by location.
   static const std::set<std::string> tipos = {"image/png",     "image/jpeg", "image/gif",
                                               "image/svg+xml", "image/webp", "text/css"};
   // Maps the Chave of a part's location to its bytes as a data address; emplace keeps the first
   // of two parts with the same key.
   std::map<std::string, std::string> dados;
   for (const Parte& p : partes) {
      if (&p != pagina && !p.local.empty() && tipos.count(p.tipo))
         dados.emplace(Chave(QUrl(QString::fromStdString(p.local))),
                       "data:" + p.tipo + ";base64," + p.bytes.toBase64().toStdString());
   }
   const QUrl local(QString::fromStdString(pagina->local));

   const std::string fonte = pagina->bytes.toStdString();
   std::string saida;
   saida.reserve(fonte.size());
   size_t inicioHead = std::string::npos;
   size_t inicioHtml = std::string::npos;
   size_t fimDoctype = std::string::npos;
   size_t copiado = 0;
   for (size_t p = fonte.find('<'); p != std::string::npos; p = fonte.find('<', p)) {
      // A comment is passed over whole without moving copiado, so its text is copied as it stands
      // and no tag inside it counts. An unclosed comment ends the scan.
      if (fonte.compare(p, 4, "<!--") == 0) {
         const size_t fim = fonte.find("-->", p + 4);
         p = fim == std::string::npos ? fonte.size() : fim + 3;
         continue;
      }
      const size_t fim = FimTag(fonte, p);
      if (fim == std::string::npos)
         break;
      std::string tag = fonte.substr(p, fim + 1 - p);
      const std::string nome = NomeTag(tag);
      saida.append(fonte, copiado, p - copiado);
      copiado = fim + 1;
      // Scanning resumes after the tag, so a '<' inside one of its quoted values is not taken for
      // a tag.
      p = fim + 1;

      bool trocou = false;
      bool recarrega = false;
      std::vector<Atributo> atributos = Atributos(tag);
      // From the last, so that the positions before stay good.
      for (auto a = atributos.rbegin(); a != atributos.rend(); ++a) {
         const std::string valor = tag.substr(a->inicio, a->fim - a->inicio);
         if (a->nome == "http-equiv" && Minusculas(Trim(valor)) == "refresh")
            recarrega = true;
         if (a->nome != "src" && a->nome != "href")
            continue;
         const auto d = dados.find(Chave(local.resolved(QUrl(QString::fromStdString(valor)))));
         if (d == dados.end())
            continue;
         tag.replace(a->inicio, a->fim - a->inicio, d->second);
         trocou = true;
      }
      // Neither a resource hint, nor a style sheet that is not the page's
      // own, nor a refresh to another address.
      if ((nome == "link" && !trocou) || (nome == "meta" && recarrega))
         continue;
      // A tag left out was never appended, and copiado has already passed it, so it is gone from
      // the output.
      saida += tag;
      if (nome == "head" && inicioHead == std::string::npos)
         inicioHead = saida.size();
      if (nome == "html" && inicioHtml == std::string::npos)
         inicioHtml = saida.size();
      // Comments never reach this point, so this is the first <!DOCTYPE> or other <! tag.
      if (tag.compare(0, 2, "<!") == 0 && fimDoctype == std::string::npos)
         fimDoctype = saida.size();
   }
   if (copiado < fonte.size())
      saida.append(fonte, copiado, std::string::npos);

   std::string cabeca;
   if (NomeCharset(pagina->charset))
      cabeca += "<meta charset=\"" + pagina->charset + "\">";
   cabeca += std::string("<meta http-equiv=\"Content-Security-Policy\" content=\"") + kPolitica +
             "\"><meta http-equiv=\"x-dns-prefetch-control\" content=\"off\">";
   // The order is head, then html, then doctype, then the start: a page whose first tag is <html
   // lang="pt"> gets the material right after that tag.
   const size_t onde = inicioHead != std::string::npos   ? inicioHead
                       : inicioHtml != std::string::npos ? inicioHtml
                       : fimDoctype != std::string::npos ? fimDoctype
                                                         : 0;
   // There is only one insertion, after the scan, so the offsets recorded in saida still point
   // where they did.
   saida.insert(onde, cabeca);
   // html is written only here; on every false return above, it is left as it was.
   html = std::move(saida);
   return true;
}
