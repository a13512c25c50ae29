// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TConfiguracaoUsuario.h"

#include <sys/stat.h>

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ArquivoSeguro.h"
#include "LeituraArquivo.h"
#include "Rtl.h"
#include "TTravaPasta.h"

namespace {

// A few dozen settings at most: a larger file is none the program wrote,
// and is not handed to QSettings.
constexpr size_t kMaxArquivo = 64 * 1024;

// The root group of QSettings' INI files, which holds the keys without one.
const std::string kGrupoRaiz = "General";

bool CaractereDeNome(char c) {
   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-' || c == '.';
}

// A name QSettings writes and reads as it is: each part between "/" made of
// the characters above.
bool NomeValido(const std::string& nome) {
   if (nome.empty() || nome.front() == '/' || nome.back() == '/')
      return false;
   char anterior = 0;
   for (const char c : nome) {
      if (c == '/' ? anterior == '/' : !CaractereDeNome(c))
         return false;
      anterior = c;
   }
   return true;
}

bool TextoValido(const std::string& texto) {
   for (const char c : texto)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
         return false;
   return true;
}

// The key in the file: sub-keys are separated by "\" in QSettings' INI.
std::string ChaveNoArquivo(std::string chave) {
   for (char& c : chave)
      if (c == '/')
         c = '\\';
   return chave;
}

// Quoted, so that "," (a list to QSettings), ";" and "=" and blanks at the
// ends stay part of the text; "@" first would start a QSettings type.
std::string TextoNoArquivo(const std::string& texto) {
   std::string r = "\"";
   if (!texto.empty() && texto.front() == '@')
      r += '@';
   for (const char c : texto) {
      if (c == '\\' || c == '"')
         r += '\\';
      r += c;
   }
   return r + "\"";
}

// Makes the folder and each missing one above it, for this user only.
bool CriaPastas(const std::string& pasta, std::string& motivo) {
   std::vector<std::string> faltam;
   for (std::filesystem::path p = pasta; !p.empty() && p != p.root_path(); p = p.parent_path()) {
      if (DirectoryExists(p.string()))
         break;
      faltam.push_back(p.string());
   }
   for (auto it = faltam.rbegin(); it != faltam.rend(); ++it) {
      if (::mkdir(it->c_str(), 0700) != 0 && !(errno == EEXIST && DirectoryExists(*it))) {
         const int erro = errno;
         motivo = MotivoFalhaGravacao(gravacao_detalhe::FalhaDoErro(
             erro == EEXIST ? ENOTDIR : erro, TCausaFalhaGravacao::PastaSomenteLeitura));
         return false;
      }
   }
   return true;
}

// A line as QSettings reads the file: a value in quotes, or a line ended
// by a backslash, goes on over the next one; a ";" outside quotes starts a
// comment that ends with the line.
struct TLinha {
   size_t inicio;      // first byte
   size_t fim;         // past the last byte, before the line end
   size_t depois;      // past the line end
   size_t igual;       // the "=" that ends the key; npos for none
   size_t comentario;  // the ";" that starts a comment; fim for none
   bool escapada;      // the file ends in an escape, which would take the next line end
};

std::vector<TLinha> Linhas(const std::string& b) {
   std::vector<TLinha> linhas;
   size_t i = 0;
   const size_t n = b.size();
   // A byte-order mark is no part of the first line.
   if (b.compare(0, 3, "\xef\xbb\xbf") == 0)
      i = 3;
   while (i < n) {
      TLinha l{i, i, i, std::string::npos, std::string::npos, false};
      bool aspas = false;
      bool comentario = false;
      while (i < n) {
         const char c = b[i];
         const bool fimDeLinha = c == '\n' || c == '\r';
         if (comentario) {
            if (fimDeLinha)
               break;
            ++i;
         } else if (c == '\\') {
            // The escaped byte, or a line end taken whole (CR LF).
            i += (i + 2 < n && b[i + 1] == '\r' && b[i + 2] == '\n') ? 3 : 2;
            l.escapada = i >= n;
         } else if (c == '"') {
            aspas = !aspas;
            ++i;
         } else if (aspas) {
            ++i;  // a line end in quotes goes on
         } else if (fimDeLinha) {
            break;
         } else {
            if (c == ';') {
               comentario = true;
               l.comentario = i;
            } else if (c == '=' && l.igual == std::string::npos)
               l.igual = i;
            ++i;
         }
      }
      l.fim = i < n ? i : n;
      if (l.comentario == std::string::npos)
         l.comentario = l.fim;
      if (i < n)
         i += (b[i] == '\r' && i + 1 < n && b[i + 1] == '\n') ? 2 : 1;
      l.depois = i < n ? i : n;
      linhas.push_back(l);
   }
   return linhas;
}

std::string SemBrancos(std::string_view texto) {
   while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
      texto.remove_prefix(1);
   while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t'))
      texto.remove_suffix(1);
   return std::string(texto);
}

// The group a line opens, or none: as QSettings has it, any line whose
// first byte but blanks is "[", the name running to the first "]" or to the
// end of the line, before any comment.
std::optional<std::string> Cabecalho(const std::string& b, const TLinha& l) {
   const std::string linha =
       SemBrancos(std::string_view(b).substr(l.inicio, l.comentario - l.inicio));
   if (linha.empty() || linha.front() != '[')
      return std::nullopt;
   const size_t fecha = linha.find(']');
   return SemBrancos(
       std::string_view(linha).substr(1, fecha == std::string::npos ? fecha : fecha - 1));
}

// The key of a line as the file writes it, each "/" as "\".
std::string ChaveDaLinha(const std::string& b, const TLinha& l) {
   if (l.igual == std::string::npos)
      return {};
   std::string chave = SemBrancos(std::string_view(b).substr(l.inicio, l.igual - l.inicio));
   for (char& c : chave)
      if (c == '/')
         c = '\\';
   return chave;
}

// The file with the key's lines of the group replaced by linha, or linha
// added after the last line of the group's last section (the group added at
// the end when there is none); every other byte as it was. QSettings takes
// a key's last line, so the key of every section of the group is replaced.
std::string ComChave(const std::string& b, const std::string& grupo, const std::string& chave,
                     const std::string& texto) {
   const std::vector<TLinha> linhas = Linhas(b);
   const size_t crlf = b.find("\r\n");
   const size_t lf = b.find('\n');
   const std::string fim = crlf != std::string::npos && crlf + 1 == lf ? "\r\n" : "\n";
   const std::string linha = chave + "=" + texto;

   std::string r;
   bool noGrupo = false;
   bool achou = false;
   size_t ultima = std::string::npos;  // the line after which the key goes
   size_t copiado = 0;
   for (size_t i = 0; i < linhas.size(); ++i) {
      const TLinha& l = linhas[i];
      if (const std::optional<std::string> g = Cabecalho(b, l)) {
         noGrupo = *g == grupo;
         if (noGrupo)
            ultima = i;
         continue;
      }
      if (!noGrupo)
         continue;
      const std::string k = ChaveDaLinha(b, l);
      if (k.empty())
         continue;
      ultima = i;
      if (k == chave) {
         r.append(b, copiado, l.inicio - copiado);
         r += linha;
         copiado = l.fim;
         achou = true;
      }
   }
   if (achou) {
      r.append(b, copiado, std::string::npos);
      return r;
   }
   // What goes after a line ends it first: its own line end, when the file
   // gives it none, and one more after an escape, which takes the first.
   const auto termina = [&r, &fim](const TLinha& l) {
      if (l.depois == l.fim)
         r += fim;
      if (l.escapada)
         r += fim;
   };
   if (ultima == std::string::npos) {
      r = b;
      if (!linhas.empty()) {
         termina(linhas.back());
         r += fim;  // a blank line before the group
      }
      return r + "[" + grupo + "]" + fim + linha + fim;
   }
   const TLinha& l = linhas[ultima];
   r.assign(b, 0, l.depois);
   termina(l);
   r += linha + fim;
   r.append(b, l.depois, std::string::npos);
   return r;
}

}  // namespace

TConfiguracaoUsuario::TConfiguracaoUsuario(std::string pasta) : pasta_(std::move(pasta)) {}

std::string TConfiguracaoUsuario::Chave(const std::string& texto) {
   std::string chave;
   for (const char c : texto) {
      if (c == '/') {
         if (!chave.empty() && chave.back() != '.')
            chave += '.';
      } else {
         chave += CaractereDeNome(c) ? c : '_';
      }
   }
   while (!chave.empty() && chave.back() == '.')
      chave.pop_back();
   return chave.empty() ? std::string("_") : chave;
}

// Only a regular file of a sane size reaches QSettings: a FIFO would hold
// its read, a huge file its parse.
bool TConfiguracaoUsuario::Legivel() const {
   std::string bytes;
   TFalhaLeitura falha;
   return !pasta_.empty() && LeInicioArquivoRegular(Arquivo(), kMaxArquivo + 1, bytes, falha) &&
          bytes.size() <= kMaxArquivo;
}

std::string TConfiguracaoUsuario::Le(const std::string& grupo, const std::string& chave) const {
   if (!Legivel())
      return {};
   // Read only: nothing is set, so QSettings writes nothing back.
   const QSettings ajustes(QString::fromStdString(Arquivo()), QSettings::IniFormat);
   const QVariant valor = ajustes.value(QString::fromStdString(grupo + "/" + chave));
   return valor.typeId() == QMetaType::QString ? valor.toString().toStdString() : std::string();
}

bool TConfiguracaoUsuario::Grava(const std::string& grupo, const std::string& chave,
                                 const std::string& valor, std::string& motivo) const {
   motivo.clear();
   if (pasta_.empty()) {
      motivo = "não há uma pasta de configurações deste usuário.";
      return false;
   }
   if (!NomeValido(grupo) || grupo.find('/') != std::string::npos || grupo == kGrupoRaiz ||
       !NomeValido(chave) || !TextoValido(valor)) {
      motivo = "o texto tem caracteres que o arquivo de configurações não guarda.";
      return false;
   }
   if (!CriaPastas(pasta_, motivo))
      return false;
   const TTravaPasta trava(pasta_);

   // What the file holds now, read under the lock: another instance's
   // settings stay, and so does every byte but those of this key's lines.
   std::string bytes;
   TFalhaLeitura falha;
   if (!LeInicioArquivoRegular(Arquivo(), kMaxArquivo + 1, bytes, falha)) {
      if (falha.causa != TCausaFalhaLeitura::Inexistente) {
         motivo = "o arquivo de configurações \"" + Arquivo() +
                  "\" não pôde ser lido: " + MotivoFalhaLeitura(falha);
         return false;
      }
      bytes.clear();
   } else if (bytes.size() > kMaxArquivo) {
      motivo = "o arquivo de configurações \"" + Arquivo() +
               "\" é maior do que qualquer um que o Quelvar grava, e foi deixado como está.";
      return false;
   }
   bytes = ComChave(bytes, grupo, ChaveNoArquivo(chave), TextoNoArquivo(valor));
   return GravaArquivoSeguro(Arquivo(), bytes, motivo);
}
