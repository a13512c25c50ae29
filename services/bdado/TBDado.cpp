// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBDado.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "ArquivoSeguro.h"
#include "LeituraArquivo.h"
#include "Nucleo.h"
#include "Rtl.h"
#include "TArqCsv.h"
#include "TTravaPasta.h"
#include "VTInfoset.h"

namespace {

const char* const kMsgSemArquivo = "Não foi encontrado o arquivo de configuração de arranjos";
const char* const kMsgSemPasta =
    "Não foi encontrado a pasta para gravação do arquivo de configuração de arranjos";
const char* const kMsgSemCopia =
    "Não foi possível guardar a cópia do arquivo de configuração de arranjos danificado: "
    "a base de dados não foi gravada";
const std::string kArquivo = "O arquivo de configuração de arranjos ";

// A value from the file as a message shows it: in quotes, at most 30 bytes
// (not cut inside a UTF-8 character), control characters as '?'.
std::string Mostra(const std::string& valor) {
   constexpr size_t kMax = 30;
   size_t n = std::min(valor.size(), kMax);
   while (n > 0 && n < valor.size() && (static_cast<unsigned char>(valor[n]) & 0xC0) == 0x80)
      --n;
   std::string texto = valor.substr(0, n);
   for (char& c : texto) {
      if (static_cast<unsigned char>(c) < ' ' || c == '\x7F')
         c = '?';
   }
   return "\"" + texto + (n < valor.size() ? "...\"" : "\"");
}

std::string ValorInvalido(const std::string& valor, const std::string& coluna,
                          const char* esperado) {
   if (valor.empty())
      return "a coluna " + coluna + " está vazia";
   return "o valor " + Mostra(valor) + " da coluna " + coluna + " não é " + esperado;
}

std::string NomeElemento(char letra, int i, int j) {
   char nome[8];
   std::snprintf(nome, sizeof nome, "%c%d%d", letra, i, j);
   return nome;
}

// The texts cannot carry the field separator or a line end: one of them in a
// text would cut the file short at the next reading, losing every
// arrangement from there on.
std::string TextoGravavel(std::string texto) {
   for (char& c : texto) {
      if (c == ';')
         c = ',';
      if (c == '\r' || c == '\n')
         c = ' ';
   }
   return texto;
}

// The limits the editor keeps to must give a line that is read back whole:
// the five texts at their longest in the widest UTF-8, the flag, the
// eighteen values ("-" and the digits, the point and eight decimals) and the
// "; " between the 24 fields.
constexpr size_t kMaiorLinhaArranjo = 5 * 4 * VTBDado::maxCaracteresTexto + 1 +
                                      18 * (1 + VTBDado::maxAlgarismosInteiros + 1 + 8) + 23 * 2;
static_assert(kMaiorLinhaArranjo < TArqCsv::maxLinha,
              "an arrangement within the editor's limits must fit in one line of the file");

// The arrangement as the student finds it in the list: its place and its texts.
std::string IdentificaArranjo(const VTArranjo* arranjo, size_t posicao) {
   return "o arranjo nº " + std::to_string(posicao) + " da lista (Tipo de Rede " +
          Mostra(arranjo->TipoRede) + ", Classe de Tensão " + Mostra(arranjo->ClasseTensao) +
          ", Tipo de Condutor " + Mostra(arranjo->TipoCondutor) + ", Bitola " +
          Mostra(arranjo->Bitola) + ", Configuração " + Mostra(arranjo->Configuracao) + ")";
}

size_t TamanhoLinha(const std::vector<std::string>& campos) {
   size_t n = campos.empty() ? 0 : 2 * (campos.size() - 1);
   for (const std::string& c : campos)
      n += c.size();
   return n;
}

}  // namespace

VTBDado* NewObjBDado(VTApl* apl, TBDado::AvisaFn avisa) {
   return new TBDado(apl, std::move(avisa));
}

TBDado::TBDado(VTApl* apl, AvisaFn avisa)
    : apl(apl),
      avisa(std::move(avisa)),
      arqCsv(NewObjArqCsv([this](const std::string& texto) { Avisa(texto); })) {}

TBDado::~TBDado() noexcept(false) = default;

void TBDado::Avisa(const std::string& texto) {
   if (avisa)
      avisa(texto);
   else
      avisos.push_back(texto);
}

std::vector<std::string> TBDado::AvisosPendentes() {
   std::vector<std::string> pendentes;
   pendentes.swap(avisos);
   return pendentes;
}

const std::vector<std::string>& TBDado::NomesColunas() {
   static const std::vector<std::string> nomes = [] {
      std::vector<std::string> n{"TipoRede", "ClasseTensao", "TipoCondutor",
                                 "Bitola",   "Configuracao", "Transposicao"};
      for (int i = 1; i <= 3; ++i) {
         for (int j = 1; j <= 3; ++j) {
            n.push_back(NomeElemento('R', i, j));
            n.push_back(NomeElemento('X', i, j));
         }
      }
      return n;
   }();
   return nomes;
}

bool TBDado::Localiza(VTArranjos*& arranjos, std::string& dirBase) {
   VTInfoset* infoset = BuscaObjeto<VTInfoset>(apl);
   arranjos = BuscaObjeto<VTArranjos>(apl);
   // A registry without the two objects is a caller's mistake; it gets a
   // false answer, not a crash.
   if (!infoset || !arranjos)
      return false;
   dirBase = infoset->GetDirBase();
   return true;
}

std::string TBDado::NomeCopia(int n) {
   return n <= 1 ? "Arranjo-danificado.csv" : "Arranjo-danificado-" + std::to_string(n) + ".csv";
}

std::string TBDado::NomeCopiaOutraVersao(int n) {
   return n <= 1 ? "Arranjo-outra-versao.csv"
                 : "Arranjo-outra-versao-" + std::to_string(n) + ".csv";
}

TVersaoArquivoArranjos TBDado::VersaoDe(std::string_view bytes) {
   TResumoBytes resumo;
   resumo.Acrescenta(bytes);
   return {TVersaoArquivoArranjos::Estado::Presente, resumo.Resumo(), resumo.Tamanho()};
}

bool TBDado::LeArranjos() {
   VTArranjos* arranjos = nullptr;
   std::string dirBase;
   if (!Localiza(arranjos, dirBase))
      return false;
   const std::string path = dirBase + "/Dat/Arranjo.csv";
   using Estado = TVersaoArquivoArranjos::Estado;
   try {
      arranjos->VersaoArquivo = {};
      if (!arqCsv->Open(path, VTArqCsv::modoLeitura)) {
         const TFalhaLeitura falha = arqCsv->FalhaAbertura();
         if (falha.causa == TCausaFalhaLeitura::Inexistente) {
            arranjos->VersaoArquivo.estado = Estado::Ausente;
            Avisa(kMsgSemArquivo);
            return false;
         }
         arranjos->DanoLeitura = "o arquivo não pôde ser aberto para leitura";
         // A folder, a FIFO or a device in the file's place is named as such.
         Avisa(kArquivo + path + " não pôde ser aberto para leitura" +
               (falha.causa == TCausaFalhaLeitura::SemPermissao
                    ? "."
                    : ": " + MotivoFalhaLeitura(falha)));
         return false;
      }
      const bool inteiro = LeRegistros(arranjos, path);
      // What was read is what a save compares the file with; a file that
      // could not be read to its end gives nothing to compare.
      TResumoBytes resumo;
      if (arqCsv->ResumoDoArquivo(resumo))
         arranjos->VersaoArquivo = {Estado::Presente, resumo.Resumo(), resumo.Tamanho()};
      return inteiro;
   } catch (const std::exception&) {
      arqCsv->Close();
      // Whatever of the file is not in the list must not be saved over unasked.
      arranjos->DanoLeitura = "a leitura do arquivo foi interrompida por um erro";
      arranjos->VersaoArquivo = {};
      return false;
   }
}

bool TBDado::LeRegistros(VTArranjos* arranjos, const std::string& path) {
   bool registro = arqCsv->GetFirst() != nullptr;
   const std::vector<std::string>& nomes = NomesColunas();
   const std::vector<std::string>& cabecalho = *arqCsv->GetFieldNames();
   temColuna.assign(nomes.size(), false);
   for (size_t k = 0; k < nomes.size(); ++k) {
      temColuna[k] = std::any_of(cabecalho.begin(), cabecalho.end(),
                                 [&](const std::string& c) { return SameTextIC(c, nomes[k]); });
   }
   // Without any of the columns every line would read as an empty arrangement.
   const bool conhecido = std::find(temColuna.begin(), temColuna.end(), true) != temColuna.end();
   DanoTabela proprio;
   int numArranjos = 0;
   for (registro = registro && conhecido; registro; registro = arqCsv->GetNext() != nullptr) {
      const std::string erro = LeRegistro(arranjos);
      if (erro.empty()) {
         numArranjos = std::min(numArranjos, INT_MAX - 1) + 1;
      } else {
         if (proprio.numLinhas == 0) {
            proprio.linha = arqCsv->LinhaDoRegistro();
            proprio.descricao = erro;
         }
         proprio.numLinhas = std::min(proprio.numLinhas, INT_MAX - 1) + 1;
      }
   }

   DanoTabela dano = arqCsv->Dano();
   std::error_code ec;
   if (dano.numLinhas == 0 && std::filesystem::file_size(path, ec) == 0 && !ec) {
      Avisa(kArquivo + path + " está vazio: não há nenhum arranjo cadastrado.");
      return true;
   }
   // A header of none of the columns is the fault, not the lines that then
   // have another field count.
   if (!conhecido && (dano.numLinhas == 0 || dano.linha != 1))
      dano = {1, "o cabeçalho não tem nenhuma das colunas dos arranjos (TipoRede, R11...)", 1};
   if (proprio.numLinhas > 0) {
      if (dano.numLinhas == 0 || proprio.linha < dano.linha) {
         dano.linha = proprio.linha;
         dano.descricao = proprio.descricao;
      }
      dano.numLinhas = std::min(dano.numLinhas, INT_MAX - proprio.numLinhas) + proprio.numLinhas;
   }
   if (dano.numLinhas > 0) {
      ReportaDano(arranjos, path, dano);
      return false;
   }
   if (numArranjos == 0)
      Avisa(kArquivo + path + " não tem nenhum arranjo cadastrado.");
   return true;
}

// Reads the record last read into a new arrangement of the list; "" when it
// did, else what is wrong with the record, which then gives no arrangement:
// a value that does not read is not taken as 0. A column the header does
// not name leaves its field empty, false or 0.
std::string TBDado::LeRegistro(VTArranjos* arranjos) {
   const std::vector<std::string>& nomes = NomesColunas();
   std::string textos[5];
   for (size_t k = 0; k < 5; ++k) {
      if (temColuna[k])
         textos[k] = arqCsv->FieldByName(nomes[k]);
   }
   int transposicao = 0;
   if (temColuna[5]) {
      const std::string valor = arqCsv->FieldByName(nomes[5]);
      if (!StrToInteger(valor, transposicao))
         return ValorInvalido(valor, nomes[5], "um número inteiro");
   }
   double r[3][3] = {}, x[3][3] = {};
   size_t k = 6;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         for (double* destino : {&r[i][j], &x[i][j]}) {
            if (temColuna[k]) {
               const std::string valor = arqCsv->FieldByName(nomes[k]);
               if (!StrToDouble(valor, *destino))
                  return ValorInvalido(valor, nomes[k], "um número válido");
            }
            ++k;
         }
      }
   }
   VTArranjo* arranjo = arranjos->InsereArranjo();
   if (!arranjo)
      return "o arranjo não pôde ser criado na lista (falta de memória)";
   arranjo->TipoRede = textos[0];
   arranjo->ClasseTensao = textos[1];
   arranjo->TipoCondutor = textos[2];
   arranjo->Bitola = textos[3];
   arranjo->Configuracao = textos[4];
   arranjo->Transposicao = transposicao != 0;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         arranjo->R[i][j] = r[i][j];
         arranjo->X[i][j] = x[i][j];
      }
   }
   return "";
}

void TBDado::ReportaDano(VTArranjos* arranjos, const std::string& path, const DanoTabela& dano) {
   const int outras = dano.numLinhas - 1;
   std::string resumo = "linha " + std::to_string(dano.linha) + ": " + dano.descricao;
   if (outras == 1)
      resumo += "; mais 1 linha não foi lida";
   else if (outras > 1)
      resumo += "; mais " + std::to_string(outras) + " linhas não foram lidas";
   arranjos->DanoLeitura = resumo;
   std::string texto = kArquivo + path + " não foi lido por inteiro.\nLinha " +
                       std::to_string(dano.linha) + ": " + dano.descricao + ".\n";
   if (outras == 1)
      texto += "Mais 1 linha não foi lida.\n";
   else if (outras > 1)
      texto += "Mais " + std::to_string(outras) + " linhas não foram lidas.\n";
   texto +=
       "Os arranjos dessas linhas não foram carregados. A base de dados só será gravada com a sua "
       "confirmação, e o arquivo atual será guardado antes numa cópia na mesma pasta, cujo nome "
       "começa por Arranjo-danificado.";
   Avisa(texto);
}

// The bytes go to the first free name of the copy's names beside the file.
bool TBDado::GuardaCopia(const std::string& pasta, std::string (*nomeCopia)(int),
                         const std::string& bytes, std::string& nome, std::string& motivo) {
   namespace fs = std::filesystem;
   std::error_code ec;
   nome.clear();
   for (int n = 1; nome.empty() && n <= maxCopias; ++n) {
      if (!fs::exists(fs::symlink_status(pasta + "/" + nomeCopia(n), ec)))
         nome = nomeCopia(n);
   }
   if (nome.empty()) {
      motivo = "já há " + std::to_string(maxCopias) + " cópias, de " + nomeCopia(1) + " a " +
               nomeCopia(maxCopias) + "; apague as que não forem mais necessárias.";
      return false;
   }
   return GravaArquivoSeguro(pasta + "/" + nome, bytes, motivo);
}

bool TBDado::Grava(bool porCima) {
   motivoFalha.clear();
   mudanca = TMudancaExterna::Nenhuma;
   copiaOutraVersao.clear();
   VTArranjos* arranjos = nullptr;
   std::string dirBase;
   if (!Localiza(arranjos, dirBase))
      return false;
   const std::string pasta = dirBase + "/Dat";
   const std::string path = pasta + "/Arranjo.csv";
   std::string aviso;
   bool ok = false;
   try {
      if (!DirectoryExists(pasta)) {
         Avisa(kMsgSemPasta);
         return false;
      }
      // No message is shown while the lock is held: another instance saving
      // the same database waits for it.
      const TTravaPasta trava(pasta);
      ok = GravaTravado(arranjos, pasta, path, porCima, aviso);
   } catch (const std::exception&) {
      ok = false;
   }
   if (!aviso.empty())
      Avisa(aviso);
   return ok;
}

// The check of the file and the write, under the folder's lock. Without the
// lock (a folder that cannot be locked) the save goes on after the check.
bool TBDado::GravaTravado(VTArranjos* arranjos, const std::string& pasta, const std::string& path,
                          bool porCima, std::string& aviso) {
   using Estado = TVersaoArquivoArranjos::Estado;
   // The whole table is built in memory first; only a complete one goes to
   // the disk, in one safe save, so a failure at any point keeps the old
   // database as it was.
   std::string conteudo;
   if (!MontaConteudo(arranjos, conteudo))
      return false;

   // What the file holds now.
   std::string atual;
   TFalhaLeitura falha;
   TVersaoArquivoArranjos versaoAtual;
   if (LeArquivoRegular(path, atual, falha))
      versaoAtual = VersaoDe(atual);
   else if (falha.causa == TCausaFalhaLeitura::Inexistente)
      versaoAtual.estado = Estado::Ausente;

   // A list not read whole first keeps the file's bytes, whatever they are
   // now; it then counts as read whole: nothing of the file can be lost any
   // more.
   std::string copiaDano;
   if (!arranjos->DanoLeitura.empty() && versaoAtual.estado != Estado::Ausente) {
      std::string motivo;
      if (versaoAtual.estado != Estado::Presente ||
          !GuardaCopia(pasta, &TBDado::NomeCopia, atual, copiaDano, motivo)) {
         aviso = kMsgSemCopia;
         return false;
      }
      versaoCopiada = versaoAtual;
      nomeCopiada = copiaDano;
   }
   arranjos->DanoLeitura.clear();

   const TVersaoArquivoArranjos& lida = arranjos->VersaoArquivo;
   if (lida.estado != Estado::Desconhecida && !(versaoAtual == lida)) {
      if (versaoAtual.estado == Estado::Desconhecida) {
         motivoFalha =
             "não foi possível ler o arquivo para verificar se outro programa o alterou: " +
             MotivoFalhaLeitura(falha);
         return false;
      }
      if (!porCima) {
         mudanca = versaoAtual.estado == Estado::Ausente ? TMudancaExterna::Removido
                                                         : TMudancaExterna::Gravado;
         return false;
      }
      if (versaoAtual.estado == Estado::Presente) {
         // A copy this object already kept of that same version (the copy of
         // a damaged list's file, made before the student was asked) is it.
         if (!nomeCopiada.empty() && versaoCopiada == versaoAtual) {
            copiaOutraVersao = nomeCopiada;
         } else if (std::string motivo; !GuardaCopia(pasta, &TBDado::NomeCopiaOutraVersao, atual,
                                                     copiaOutraVersao, motivo)) {
            copiaOutraVersao.clear();
            motivoFalha =
                "a outra versão do arquivo não pôde ser guardada numa cópia, e nada foi gravado: " +
                motivo;
            return false;
         }
      }
   }

   if (!GravaArquivoSeguro(path, conteudo, motivoFalha))
      return false;
   arranjos->VersaoArquivo = VersaoDe(conteudo);
   return true;
}

bool TBDado::MontaConteudo(VTArranjos* arranjos, std::string& conteudo) {
   if (!TArqCsv::AcrescentaLinha(NomesColunas(), conteudo))
      return false;
   size_t posicao = 0;
   for (const VTArranjo* arranjo : *arranjos->PM_GetLista()) {
      ++posicao;
      if (!arranjo)
         continue;
      MontaLinha(arranjo);
      if (!TArqCsv::AcrescentaLinha(lisLinha, conteudo)) {
         motivoFalha = IdentificaArranjo(arranjo, posicao) +
                       " não cabe numa linha do arquivo: a linha teria " +
                       std::to_string(TamanhoLinha(lisLinha)) +
                       " caracteres, e o arquivo de arranjos aceita no máximo " +
                       std::to_string(TArqCsv::maxLinha - 1) +
                       ". Corrija esse arranjo no editor; nada foi gravado.";
         return false;
      }
   }
   return true;
}

void TBDado::MontaLinha(const VTArranjo* arranjo) {
   lisLinha.clear();
   lisLinha.push_back(TextoGravavel(arranjo->TipoRede));
   lisLinha.push_back(TextoGravavel(arranjo->ClasseTensao));
   lisLinha.push_back(TextoGravavel(arranjo->TipoCondutor));
   lisLinha.push_back(TextoGravavel(arranjo->Bitola));
   lisLinha.push_back(TextoGravavel(arranjo->Configuracao));
   lisLinha.push_back(arranjo->Transposicao ? "1" : "0");
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         lisLinha.push_back(DoubleToStr("%9.8f", arranjo->R[i][j], '.'));
         lisLinha.push_back(DoubleToStr("%9.8f", arranjo->X[i][j], '.'));
      }
   }
}
