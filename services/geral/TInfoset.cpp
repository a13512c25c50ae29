// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TInfoset.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ArquivoSeguro.h"
#include "Funcao.h"
#include "Rtl.h"
#include "TConfiguracaoUsuario.h"

namespace {

std::string CaminhoDoPrograma() {
   std::error_code ec;
   const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
   return ec ? std::string() : p.string();
}

std::string Junta(const std::string& pasta, const std::string& nome) {
   return pasta + "/" + nome;
}

}  // namespace

VTInfoset* NewObjInfoset() {
   return new TInfoset(CaminhoDoPrograma());
}

TInfoset::TInfoset(const std::string& programa)
    : TInfoset(TBaseUsuario::AmbienteDoProcesso(programa)) {}

TInfoset::TInfoset(const TAmbienteBase& ambiente)
    : dirConfig_(TBaseUsuario::PastaConfiguracao(ambiente)) {
   DefineDiretorios(ambiente);
}

TInfoset::~TInfoset() noexcept(false) {
   Clear();
}

// The base directory of the rule holds the data when this user may change
// them (the build tree, an unpacked archive); else the user's own folder,
// made from them, does. Without a "Dat" there, an installed program's data
// lie under share/, beside its folder: they belong to the install (its
// package manager replaces them), so even a user who could write them works
// in a folder of his own.
void TInfoset::DefineDiretorios(const TAmbienteBase& ambiente) {
   DefineDiretorioDaRegra(ambiente.programa);
   std::string arvore = dirBase_;
   bool instalada = false;
   if (!DirectoryExists(arvore + "/Dat")) {
      arvore = TBaseUsuario::ArvoreInstalada(ambiente);
      if (arvore.empty())
         return;
      instalada = true;
   }
   dirBase_ = arvore;
   if (!instalada && TBaseUsuario::Gravavel(arvore))
      return;
   const std::string usuario = TBaseUsuario::PastaDoUsuario(ambiente);
   std::string novidades;
   if (TBaseUsuario::Prepara(usuario, arvore, aviso_, novidades)) {
      dirBase_ = usuario;
      // The student's cases go where the desktop's file manager shows them;
      // a documents folder they cannot go to is told, and the user's
      // folder, just made, takes them.
      dirCasos_ = TBaseUsuario::PastaCasos(ambiente);
      std::string motivo;
      if (!dirCasos_.empty() && !TBaseUsuario::PastaUsavel(dirCasos_, motivo)) {
         aviso_ += (aviso_.empty() ? "" : "\n\n") +
                   ComMotivo("A pasta de documentos \"" + ExtractFileDir(dirCasos_) +
                                 "\" não pode receber os casos de estudo.",
                             motivo) +
                   "\n\nOs casos de estudo serão salvos em \"" + usuario + "/Estudos\".";
         dirCasos_.clear();
      }
      TBaseUsuario::AvisaPastaCasos(usuario, arvore, dirCasos_, aviso_, novidades);
   } else {
      aviso_ += "\n\nO Quelvar usará os dados de \"" + arvore + "\", mas não poderá gravar neles.";
   }
   if (!novidades.empty())
      aviso_ += (aviso_.empty() ? "" : "\n\n") + novidades;
}

std::string TInfoset::GetDirCasos() {
   return dirCasos_.empty() ? dirBase_ : dirCasos_;
}

namespace {
const std::string kGrupoPastas = "PastasRecentes";
}

std::string TInfoset::PastaRecente(const std::string& chave) {
   return TConfiguracaoUsuario(dirConfig_).Le(kGrupoPastas, TConfiguracaoUsuario::Chave(chave));
}

bool TInfoset::LembraPastaRecente(const std::string& chave, const std::string& pasta) {
   std::string motivo;
   return TConfiguracaoUsuario(dirConfig_)
       .Grava(kGrupoPastas, TConfiguracaoUsuario::Chave(chave), pasta, motivo);
}

std::string TInfoset::AvisoPendente() {
   std::string aviso;
   aviso.swap(aviso_);
   return aviso;
}

void TInfoset::DefineDiretorioDaRegra(const std::string& programa) {
   const std::string pastaPrograma = ExtractFileDir(programa);
   dirBase_ = ExtractFileDir(pastaPrograma);
   if (DirectoryExists(dirBase_ + "/Dat"))
      return;

   // Each load appends and makes the first record of the whole set current,
   // so the second file is asked through the first record of the set.
   std::string valor;
   if (LoadFromFile(pastaPrograma, "__Quelvar.dat") && GetInfo("dir_base", valor)) {
      dirBase_ = Trim(valor);
      return;
   }
   if (LoadFromFile(GetCurrentDir(), "__Quelvar.dat") && GetInfo("dir_base", valor)) {
      dirBase_ = Trim(valor);
   }
}

// Without a current record, the value goes to a new one.
template <class T>
bool TInfoset::AddInfoAtual(const std::string& nome, const T& valor) {
   if (!atual_ && !InsertNewLine())
      return false;
   return atual_->AddInfo(nome, valor);
}

bool TInfoset::AddInfo(const std::string& nome, const std::string& valor) {
   return AddInfoAtual(nome, valor);
}
bool TInfoset::AddInfo(const std::string& nome, double valor) {
   return AddInfoAtual(nome, valor);
}
bool TInfoset::AddInfo(const std::string& nome, float valor) {
   return AddInfoAtual(nome, valor);
}
bool TInfoset::AddInfo(const std::string& nome, int valor) {
   return AddInfoAtual(nome, valor);
}
bool TInfoset::AddInfo(const std::string& nome, unsigned valor) {
   return AddInfoAtual(nome, valor);
}

bool TInfoset::InsertNewLine() {
   VTRegistro* r = NewObjRegistro();
   if (!r)
      return false;
   registros_.push_back(r);
   atual_ = r;
   return true;
}

void TInfoset::Clear() {
   linhas_.clear();
   campos_.clear();
   atual_ = nullptr;
   LimpaTList(&registros_);
}

std::string TInfoset::GetDirBase() {
   return dirBase_;
}

bool TInfoset::GetInfo(const std::string& nome, std::string& valor) {
   return atual_ && atual_->GetInfo(nome, valor);
}
bool TInfoset::GetInfo(const std::string& nome, double& valor) {
   return atual_ && atual_->GetInfo(nome, valor);
}
bool TInfoset::GetInfo(const std::string& nome, float& valor) {
   return atual_ && atual_->GetInfo(nome, valor);
}
bool TInfoset::GetInfo(const std::string& nome, int& valor) {
   return atual_ && atual_->GetInfo(nome, valor);
}
bool TInfoset::GetInfo(const std::string& nome, unsigned& valor) {
   return atual_ && atual_->GetInfo(nome, valor);
}

void TInfoset::LeCampos(const std::string& linha) {
   campos_.clear();
   ExtraiCampos(linha, "=;", &campos_);
}

// Adds the pairs of the field list to the current record; an odd last field is ignored.
bool TInfoset::AddCampos() {
   for (size_t i = 0; i + 1 < campos_.size(); i += 2)
      atual_->AddInfo(campos_[i], campos_[i + 1]);
   return true;
}

bool TInfoset::LoadFromFile(const std::string& path) {
   if (!FileExists(path))
      return false;
   if (!LeLinhasTexto(path, linhas_)) {
      linhas_.clear();
      return false;
   }
   for (const std::string& linha : linhas_) {
      LeCampos(linha);
      if (campos_.size() < 2)
         continue;
      if (!InsertNewLine()) {
         linhas_.clear();
         campos_.clear();
         return false;
      }
      AddCampos();
   }
   linhas_.clear();
   campos_.clear();
   return SelectLine(0);
}

bool TInfoset::LoadFromFile(const std::string& pasta, const std::string& nome) {
   return LoadFromFile(Junta(pasta, nome));
}

bool TInfoset::LoadFromString(const std::string& linha) {
   Clear();
   LeCampos(linha);
   if (campos_.size() < 2 || !InsertNewLine()) {
      campos_.clear();
      return false;
   }
   AddCampos();
   linhas_.clear();
   campos_.clear();
   return SelectLine(0);
}

bool TInfoset::SaveToFile(const std::string& path) {
   if (!DirectoryExists(ExtractFilePath(path)))
      return false;
   linhas_.clear();
   for (VTRegistro* r : registros_) {
      atual_ = r;
      std::string linha;
      if (!r->GetAllInfoAsString(linha)) {
         linhas_.clear();
         return false;
      }
      linhas_.push_back(linha);
   }
   // Info-set files keep the CR LF line ends they have always had.
   std::string conteudo;
   for (const std::string& linha : linhas_)
      conteudo += linha + "\r\n";
   linhas_.clear();
   if (!GravaArquivoSeguro(path, conteudo))
      return false;
   Clear();
   return true;
}

bool TInfoset::SaveToFile(const std::string& pasta, const std::string& nome) {
   return SaveToFile(Junta(pasta, nome));
}

bool TInfoset::SelectLine(int i) {
   if (i < 0 || i >= PM_GetCount()) {
      atual_ = nullptr;
      return false;
   }
   atual_ = registros_[static_cast<size_t>(i)];
   return true;
}

int TInfoset::PM_GetCount() {
   return static_cast<int>(registros_.size());
}
