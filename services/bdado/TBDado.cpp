#include "TBDado.h"

#include <cstdio>
#include <exception>

#include "BDado.h"
#include "Funcao.h"
#include "Rtl.h"
#include "TArqCsv.h"
#include "VTInfoset.h"

namespace {

const char* const kMsgSemArquivo = "Não foi encontrado o arquivo de configuração de arranjos";
const char* const kMsgSemPasta =
    "Não foi encontrado a pasta para gravação do arquivo de configuração de arranjos";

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

TBDado::~TBDado() noexcept(false) {
   delete arqCsv;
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
      if (!arqCsv->Open(path, VTArqCsv::modoLeitura))
         return false;
      for (arqCsv->GetFirst(); !arqCsv->Eof(); arqCsv->GetNext()) {
         VTArranjo* arranjo = arranjos->InsereArranjo();
         if (arranjo)
            LeRegistro(arranjo);
      }
      return true;
   } catch (const std::exception&) {
      arqCsv->Close();
      return false;
   }
}

void TBDado::LeRegistro(VTArranjo* arranjo) {
   const std::vector<std::string>& nomes = NomesColunas();
   arranjo->TipoRede = arqCsv->FieldByName(nomes[0]);
   arranjo->ClasseTensao = arqCsv->FieldByName(nomes[1]);
   arranjo->TipoCondutor = arqCsv->FieldByName(nomes[2]);
   arranjo->Bitola = arqCsv->FieldByName(nomes[3]);
   arranjo->Configuracao = arqCsv->FieldByName(nomes[4]);
   int transposicao = 0;
   StrToInteger(arqCsv->FieldByName(nomes[5]), transposicao);
   arranjo->Transposicao = transposicao != 0;
   size_t k = 6;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         StrToDouble(arqCsv->FieldByName(nomes[k++]), arranjo->R[i][j]);
         StrToDouble(arqCsv->FieldByName(nomes[k++]), arranjo->X[i][j]);
      }
   }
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
