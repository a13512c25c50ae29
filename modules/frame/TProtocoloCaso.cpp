// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TProtocoloCaso.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ArquivoSeguro.h"
#include "Funcao.h"
#include "Rtl.h"
#include "TabelaRegistro.h"
#include "VTInfoset.h"

TProtocoloCaso::TProtocoloCaso(VTInfoset* infoset, int32_t numModulo, int32_t numSubmodulo,
                               std::string pastaCaso, size_t tamanhoRegistro)
    : infoset_(infoset),
      numModulo_(numModulo),
      numSubmodulo_(numSubmodulo),
      pastaCaso_(std::move(pastaCaso)),
      tamanho_(tamanhoRegistro < 8 ? 8 : tamanhoRegistro) {}

std::string TProtocoloCaso::PastaCasoCompleta() const {
   std::string base = infoset_ ? infoset_->GetDirCasos() : std::string();
   return base + pastaCaso_;
}

std::string TProtocoloCaso::PastaParaDialogo(const std::string& proposta) const {
   if (!proposta.empty() && DirectoryExists(proposta))
      return proposta;
   if (infoset_) {
      const std::string lembrada = infoset_->PastaRecente(pastaCaso_);
      if (!lembrada.empty() && lembrada.front() == '/' && DirectoryExists(lembrada))
         return lembrada;
   }
   const std::string pasta = PastaCasoCompleta();
   // Made on first use (in an install, under the documents folder); never
   // without a base, where the case folder would lie at the root.
   if (!infoset_ || infoset_->GetDirCasos().empty())
      return pasta;
   ForceDirectories(pasta);
   // A folder that could not be made would send the dialog to the folder the
   // program was started from: the nearest folder above it that is there
   // stands in.
   std::string perto = pasta;
   while (!perto.empty() && perto != "/" && !DirectoryExists(perto))
      perto = ExtractFileDir(perto);
   return perto.empty() ? pasta : perto;
}

DialogoArquivo TProtocoloCaso::Dialogo(TForm* janela, const std::string& pasta) const {
   DialogoArquivo d;
   d.janela = janela;
   d.pastaInicial = pasta;
   d.filtro = Filtro;
   d.lugares.push_back(PastaCasoCompleta());
   // The cases an older version saved below the base directory stay there,
   // within reach of the side panel while this window's old folder holds
   // any: their study folder ("Estudos"), whose name tells it from the
   // window's new one.
   if (infoset_) {
      const std::string base = infoset_->GetDirBase();
      const std::string antiga = base + pastaCaso_;
      std::error_code ec;
      if (antiga != d.lugares.front() && DirectoryExists(antiga) &&
          !std::filesystem::is_empty(antiga, ec) && !ec)
         d.lugares.push_back(base + pastaCaso_.substr(0, pastaCaso_.find('/', 1)));
   }
   return d;
}

std::string TProtocoloCaso::EscolheArquivoSalvar(TForm* janela) {
   pastaSalvar_ = PastaParaDialogo(pastaSalvar_);
   DialogoArquivo d = Dialogo(janela, pastaSalvar_);
   d.extensaoPadrao = ExtensaoPadrao;
   const std::string path = DialogoSalvar(d);
   LembraPasta(path);
   return path;
}

std::string TProtocoloCaso::EscolheArquivoAbrir(TForm* janela) {
   pastaAbrir_ = PastaParaDialogo(pastaAbrir_.empty() ? pastaSalvar_ : pastaAbrir_);
   const std::string path = DialogoAbrir(Dialogo(janela, pastaAbrir_));
   LembraPasta(path);
   return path;
}

void TProtocoloCaso::LembraPasta(const std::string& path) {
   if (path.empty())
      return;
   const std::string pasta = ExtractFileDir(path);
   if (pasta.empty())
      return;
   pastaSalvar_ = pasta;
   pastaAbrir_ = pasta;
   // The next run too; a folder that cannot be kept is kept for this run.
   if (infoset_ && pasta.front() == '/')
      infoset_->LembraPastaRecente(pastaCaso_, pasta);
}

TRegistroCaso TProtocoloCaso::NovoRegistro() const {
   TRegistroCaso registro(tamanho_);
   GravaNumeros(registro, numModulo_, numSubmodulo_);
   return registro;
}

bool TProtocoloCaso::Grava(const TRegistroCaso& registro, const std::string& path) const {
   motivoFalha_.clear();
   if (path.empty() || registro.Tamanho() != tamanho_)
      return false;
   try {
      return registro.Grava(path, motivoFalha_);
   } catch (const std::exception&) {
      return false;
   }
}

TProtocoloCaso::TLeitura TProtocoloCaso::Le(const std::string& path,
                                            TRegistroCaso& registro) const {
   motivoLeitura_.clear();
   if (path.empty())
      return TLeitura::Erro;
   TRegistroCaso lido(tamanho_);
   try {
      TFalhaLeitura falha;
      if (!lido.Le(path, falha)) {
         // A missing file has always been the plain read error; what is there
         // but cannot be read as a file says what it is.
         if (falha.causa != TCausaFalhaLeitura::Inexistente)
            motivoLeitura_ = ::MotivoFalhaLeitura(falha);
         return TLeitura::Erro;
      }
   } catch (const std::exception&) {
      return TLeitura::Erro;
   }
   if (lido.NumModulo() != numModulo_ || lido.NumSubmodulo() != numSubmodulo_) {
      return TLeitura::OutroModulo;
   }
   registro = std::move(lido);
   return TLeitura::Ok;
}

bool TProtocoloCaso::LeArquivo(const std::string& path,
                               const std::function<bool(const TRegistroCaso&)>& aplica) const {
   TRegistroCaso registro = NovoRegistro();
   const TLeitura leitura = Le(path, registro);
   if (leitura == TLeitura::Erro)
      return false;
   if (leitura == TLeitura::OutroModulo) {
      AvisaLeitura(leitura);
      return true;
   }
   return aplica(registro);
}

bool TProtocoloCaso::AbreArquivo(TForm* janela, const std::function<bool(const std::string&)>& le) {
   const std::string path = EscolheArquivoAbrir(janela);
   if (path.empty())
      return false;
   // Only a reason from this read: none is left from an earlier one.
   motivoLeitura_.clear();
   if (!le(path)) {
      AvisaLeitura(TLeitura::Erro, motivoLeitura_);
      return false;
   }
   return true;
}

bool TProtocoloCaso::SalvaArquivo(TForm* janela,
                                  const std::function<bool(const std::string&)>& salva) {
   const std::string path = EscolheArquivoSalvar(janela);
   if (path.empty())
      return false;
   // Only a reason from this save: none is left from an earlier one.
   motivoFalha_.clear();
   const bool gravou = salva(path);
   AvisaGravacao(gravou, motivoFalha_);
   return true;
}

void TProtocoloCaso::AvisaGravacao(bool gravou, const std::string& motivo) {
   Aviso(gravou ? MsgGravado : ComMotivo(MsgErroGravacao, motivo));
}

void TProtocoloCaso::AvisaLeitura(TLeitura leitura, const std::string& motivo) {
   if (leitura == TLeitura::Erro)
      Aviso(ComMotivo(MsgErroLeitura, motivo));
   if (leitura == TLeitura::OutroModulo)
      Aviso(MsgOutroModulo);
}

bool TProtocoloCaso::LeDoubleFinito(const TRegistroCaso& registro, size_t offset, double& valor) {
   if (offset + sizeof(double) > registro.Tamanho())
      return false;
   double lido = registro.GetDouble(offset);
   if (!std::isfinite(lido))
      return false;
   valor = lido;
   return true;
}
