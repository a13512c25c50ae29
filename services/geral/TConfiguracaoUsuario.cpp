// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TConfiguracaoUsuario.h"

#include <sys/stat.h>

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cerrno>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "ArquivoSeguro.h"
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
   // settings stay. Texts only; anything else is no setting of this program.
   std::map<std::string, std::map<std::string, std::string>> grupos;
   if (Legivel()) {
      const QSettings ajustes(QString::fromStdString(Arquivo()), QSettings::IniFormat);
      for (const QString& nome : ajustes.allKeys()) {
         const QVariant v = ajustes.value(nome);
         const std::string completo = nome.toStdString();
         const size_t barra = completo.find('/');
         const std::string g = barra == std::string::npos ? kGrupoRaiz : completo.substr(0, barra);
         const std::string k = barra == std::string::npos ? completo : completo.substr(barra + 1);
         if (v.typeId() != QMetaType::QString || !NomeValido(g) || !NomeValido(k) ||
             (barra != std::string::npos && g == kGrupoRaiz))
            continue;
         const std::string texto = v.toString().toStdString();
         if (TextoValido(texto))
            grupos[g][k] = texto;
      }
   }
   grupos[grupo][chave] = valor;

   std::string bytes;
   const auto escreve = [&bytes](const std::string& g,
                                 const std::map<std::string, std::string>& chaves) {
      if (!bytes.empty())
         bytes += "\n";
      bytes += "[" + g + "]\n";
      for (const auto& [k, v] : chaves)
         bytes += ChaveNoArquivo(k) + "=" + TextoNoArquivo(v) + "\n";
   };
   if (const auto raiz = grupos.find(kGrupoRaiz); raiz != grupos.end())
      escreve(raiz->first, raiz->second);
   for (const auto& [g, chaves] : grupos)
      if (g != kGrupoRaiz)
         escreve(g, chaves);
   return GravaArquivoSeguro(Arquivo(), bytes, motivo);
}
