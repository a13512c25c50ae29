#include "TBDado.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "ArquivoSeguro.h"
#include "BDado.h"
#include "Funcao.h"
#include "Rtl.h"
#include "TArqCsv.h"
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

}  // namespace

VTBDado* NewObjBDado(VTApl* apl) {
   return new TBDado(apl);
}

VTBDado* DLL_NewObjBDado(VTApl* apl) {
   return NewObjBDado(apl);
}

TBDado::TBDado(VTApl* apl) : apl(apl), arqCsv(NewObjArqCsv()) {}

TBDado::~TBDado() noexcept(false) = default;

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

bool TBDado::LeArranjos() {
   VTArranjos* arranjos = nullptr;
   std::string dirBase;
   if (!Localiza(arranjos, dirBase))
      return false;
   const std::string path = dirBase + "/Dat/Arranjo.csv";
   try {
      if (!FileExists(path)) {
         Aviso(kMsgSemArquivo);
         return false;
      }
      if (!arqCsv->Open(path, VTArqCsv::modoLeitura)) {
         arranjos->DanoLeitura = "o arquivo não pôde ser aberto para leitura";
         Aviso(kArquivo + path + " não pôde ser aberto para leitura.");
         return false;
      }
      return LeRegistros(arranjos, path);
   } catch (const std::exception&) {
      arqCsv->Close();
      // Whatever of the file is not in the list must not be saved over unasked.
      arranjos->DanoLeitura = "a leitura do arquivo foi interrompida por um erro";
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
      Aviso(kArquivo + path + " está vazio: não há nenhum arranjo cadastrado.");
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
      Aviso(kArquivo + path + " não tem nenhum arranjo cadastrado.");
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
   Aviso(texto);
}

// The bytes of a database that was not read whole are kept beside it, under
// the first free name, before the list replaces them. The list then counts
// as read whole: nothing of the file can be lost any more.
bool TBDado::GuardaCopia(VTArranjos* arranjos, const std::string& pasta, const std::string& path) {
   namespace fs = std::filesystem;
   std::error_code ec;
   if (!fs::exists(fs::symlink_status(path, ec))) {
      arranjos->DanoLeitura.clear();
      return true;
   }
   std::string bytes;
   bool ok = LeArquivoInteiro(path, bytes);
   std::string copia;
   for (int n = 1; ok && copia.empty() && n <= maxCopias; ++n) {
      const std::string nome = pasta + "/" + NomeCopia(n);
      if (!fs::exists(fs::symlink_status(nome, ec)))
         copia = nome;
   }
   if (!ok || copia.empty() || !GravaArquivoSeguro(copia, bytes)) {
      Aviso(kMsgSemCopia);
      return false;
   }
   arranjos->DanoLeitura.clear();
   return true;
}

bool TBDado::GravaArranjos() {
   motivoFalha.clear();
   VTArranjos* arranjos = nullptr;
   std::string dirBase;
   if (!Localiza(arranjos, dirBase))
      return false;
   const std::string pasta = dirBase + "/Dat";
   const std::string path = pasta + "/Arranjo.csv";
   try {
      if (!DirectoryExists(pasta)) {
         Aviso(kMsgSemPasta);
         return false;
      }
      if (!arranjos->DanoLeitura.empty() && !GuardaCopia(arranjos, pasta, path))
         return false;
      // The whole table is built in memory first; only a complete one goes to
      // the disk, in one safe save, so a failure at any point keeps the old
      // database as it was.
      std::string conteudo;
      if (!TArqCsv::AcrescentaLinha(NomesColunas(), conteudo))
         return false;
      for (const VTArranjo* arranjo : *arranjos->PM_GetLista()) {
         if (!arranjo)
            continue;
         MontaLinha(arranjo);
         if (!TArqCsv::AcrescentaLinha(lisLinha, conteudo))
            return false;
      }
      return GravaArquivoSeguro(path, conteudo, motivoFalha);
   } catch (const std::exception&) {
      return false;
   }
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
