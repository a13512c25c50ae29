// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCopiasInstaladas.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <cerrno>
#include <utility>

#include "ArquivoSeguro.h"
#include "Rtl.h"

namespace {

// The record holds a line for each shipped file, a few dozen at most: a
// larger file is none the program wrote.
constexpr size_t kMaxRegistro = 256 * 1024;
constexpr size_t kTamanhoResumo = 64;
// Names tried beside a copy for a new shipped file: a student who changed
// more than a few of them keeps them all, and is told.
constexpr int kMaxAoLado = 100;

void Anota(std::string& aviso, const std::string& mensagem, const std::string& motivo) {
   if (aviso.empty())
      aviso = ComMotivo(mensagem, motivo);
}

bool ResumoValido(const std::string& texto) {
   if (texto.size() != kTamanhoResumo)
      return false;
   for (const char c : texto)
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
         return false;
   return true;
}

// "-" in the record for a digest that is not known.
std::string CampoResumo(const std::string& resumo) {
   return resumo.empty() ? std::string("-") : resumo;
}

}  // namespace

TCopiasInstaladas::TCopiasInstaladas(std::string pastaUsuario) : pasta_(std::move(pastaUsuario)) {
   Le();
}

std::string TCopiasInstaladas::Resumo(std::string_view bytes) {
   const QByteArray resumo =
       QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                QCryptographicHash::Sha256);
   return resumo.toHex().toStdString();
}

const std::string& TCopiasInstaladas::Versao() {
   static const std::string versao = QV_VERSAO;
   return versao;
}

void TCopiasInstaladas::Le() {
   std::string bytes;
   TFalhaLeitura falha;
   if (!LeInicioArquivoRegular(pasta_ + "/" + NomeRegistro, kMaxRegistro + 1, bytes, falha) ||
       bytes.size() > kMaxRegistro)
      return;
   for (const std::string& linha : SeparaLinhas(bytes)) {
      const size_t t1 = linha.find('\t');
      const size_t t2 = t1 == std::string::npos ? t1 : linha.find('\t', t1 + 1);
      if (t2 == std::string::npos)
         continue;
      std::string origem = linha.substr(0, t1);
      std::string novo = linha.substr(t1 + 1, t2 - t1 - 1);
      const std::string nome = linha.substr(t2 + 1);
      if (origem == "-")
         origem.clear();
      if (novo == "-")
         novo.clear();
      if (nome.empty() || (!origem.empty() && !ResumoValido(origem)) ||
          (!novo.empty() && !ResumoValido(novo)) || Busca(nome))
         continue;
      entradas_.push_back({origem, novo, nome});
   }
}

TCopiasInstaladas::TEntrada* TCopiasInstaladas::Busca(const std::string& nome) {
   for (TEntrada& e : entradas_)
      if (e.nome == nome)
         return &e;
   return nullptr;
}

void TCopiasInstaladas::Define(const std::string& nome, const std::string& origem,
                               const std::string& novo) {
   // A name with a line end cannot be a line of the record: such a copy is
   // simply not followed.
   if (nome.find_first_of("\r\n") != std::string::npos)
      return;
   TEntrada* e = Busca(nome);
   if (!e) {
      entradas_.push_back({origem, novo, nome});
      mudou_ = true;
      return;
   }
   if (e->origem != origem || e->novo != novo) {
      e->origem = origem;
      e->novo = novo;
      mudou_ = true;
   }
}

bool TCopiasInstaladas::Atualiza(const std::string& arvore, const std::string& nome,
                                 std::string& aviso) {
   const std::string origem = arvore + "/" + nome;
   const std::string copia = pasta_ + "/" + nome;
   struct stat st {};
   const bool existe = ::lstat(copia.c_str(), &st) == 0;

   std::string enviado;
   TFalhaLeitura falha;
   if (!LeArquivoRegular(origem, enviado, falha)) {
      if (existe)
         return true;  // nothing to compare with: the copy stays as it is
      Anota(aviso, "Não foi possível copiar \"" + origem + "\" para \"" + copia + "\".",
            MotivoFalhaLeitura(falha));
      return false;
   }
   const std::string resumoEnviado = Resumo(enviado);

   if (!existe) {
      std::string motivo;
      if (!GravaArquivoSeguro(copia, enviado, motivo)) {
         Anota(aviso, "Não foi possível copiar \"" + origem + "\" para \"" + copia + "\".", motivo);
         return false;
      }
      Define(nome, resumoEnviado, "");
      return true;
   }
   // A folder, a link or anything else of the user's under that name is the
   // user's own business.
   std::string atual;
   if (!S_ISREG(st.st_mode) || !LeArquivoRegular(copia, atual, falha))
      return true;
   const std::string resumoAtual = Resumo(atual);

   // The copy is the shipped file: whatever happened before, it is now an
   // untouched copy of this version.
   if (resumoAtual == resumoEnviado) {
      Define(nome, resumoEnviado, "");
      return true;
   }
   const TEntrada* e = Busca(nome);
   // Nothing shipped changed since the copy was made: the student's changes
   // are the student's.
   if (e && e->origem == resumoEnviado)
      return true;
   // An untouched copy of an older version: it becomes the new one.
   if (e && !e->origem.empty() && e->origem == resumoAtual) {
      std::string motivo;
      if (!GravaArquivoSeguro(copia, enviado, motivo)) {
         Anota(aviso,
               "Não foi possível atualizar \"" + copia + "\" com a nova versão de \"" + origem +
                   "\".",
               motivo);
         return true;
      }
      Define(nome, resumoEnviado, "");
      return true;
   }
   // Changed by the student, or a copy made before this record existed (an
   // older version kept no record): it differs from the shipped file, and
   // whether the student changed it or an older version shipped it cannot be
   // told apart. Losing a student's work is worse than one needless file and
   // message, so such a copy is kept as if changed. This shipped version was
   // put beside it before: the student has been told.
   if (e && e->novo == resumoEnviado)
      return true;
   const std::string origemAnterior = e ? e->origem : std::string();
   const std::string aoLado = AoLado(nome, e ? e->novo : std::string(), resumoEnviado);
   const std::string novo = pasta_ + "/" + (aoLado.empty() ? nome + SufixoNovo : aoLado);
   std::string motivo;
   if (aoLado.empty())
      motivo = "os arquivos ao lado dele com esse nome guardam alterações suas.";
   if (aoLado.empty() || !GravaArquivoSeguro(novo, enviado, motivo)) {
      Anota(aviso,
            "Não foi possível gravar a nova versão de \"" + origem + "\" em \"" + novo + "\".",
            motivo);
      return true;
   }
   Define(aoLado, resumoEnviado, "");
   Define(nome, origemAnterior, resumoEnviado);
   if (!novidades_.empty())
      novidades_ += "\n\n";
   novidades_ += "O arquivo \"" + copia +
                 "\" difere do que acompanha esta versão do Quelvar e foi mantido como estava. "
                 "O arquivo desta versão foi gravado ao lado dele, em \"" +
                 novo + "\", para que você compare os dois";
   novidades_ += aoLado == nome + SufixoNovo
                     ? "."
                     : "; \"" + copia + SufixoNovo + "\", que você alterou, também foi mantido.";
   return true;
}

// "<name>.novo" first; when the student changed it, this version's name,
// "<name>.novo-<version>", then "-2", "-3"... A name is free when nothing is
// there, or when what is there is what the program put there (its digest
// recorded), or is the new file already. For a "<name>.novo" of a record
// that kept no line for it, what the copy's line says was put beside it is
// what was put there.
std::string TCopiasInstaladas::AoLado(const std::string& nome, const std::string& novoAnterior,
                                      const std::string& resumoEnviado) {
   for (int i = 0; i < kMaxAoLado; ++i) {
      const std::string candidato =
          i == 0   ? nome + SufixoNovo
          : i == 1 ? nome + SufixoNovo + "-" + Versao()
                   : nome + SufixoNovo + "-" + Versao() + "-" + std::to_string(i);
      const std::string path = pasta_ + "/" + candidato;
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0)
         return errno == ENOENT ? candidato : std::string();
      std::string bytes;
      TFalhaLeitura falha;
      // A folder or a link of the user's under that name is the user's.
      if (!S_ISREG(st.st_mode) || !LeArquivoRegular(path, bytes, falha))
         continue;
      const std::string resumo = Resumo(bytes);
      const TEntrada* gravado = Busca(candidato);
      const std::string posto = gravado ? gravado->origem : (i == 0 ? novoAnterior : std::string());
      if (resumo == resumoEnviado || (!posto.empty() && resumo == posto))
         return candidato;
   }
   return {};
}

bool TCopiasInstaladas::Grava(std::string& aviso) {
   if (!mudou_)
      return true;
   std::string bytes;
   for (const TEntrada& e : entradas_)
      bytes += CampoResumo(e.origem) + "\t" + CampoResumo(e.novo) + "\t" + e.nome + "\n";
   const std::string path = pasta_ + "/" + NomeRegistro;
   std::string motivo;
   if (!GravaArquivoSeguro(path, bytes, motivo)) {
      Anota(aviso, "Não foi possível gravar o registro das cópias dos dados em \"" + path + "\".",
            motivo);
      return false;
   }
   mudou_ = false;
   return true;
}
