#include "TArqCsv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "Funcao.h"
#include "Rtl.h"

namespace {
// Reading goes through a block of our own: the line ends are recognised here
// (CR LF, LF and CR alike), so the file is opened in binary mode.
constexpr size_t kTamBloco = 64 * 1024;
}  // namespace

VTArqCsv* NewObjArqCsv() {
   return new TArqCsv();
}

void TArqCsv::SeparaCampos(const std::string& texto, std::vector<std::string>& lista) {
   size_t n = 0;
   for (size_t inicio = 0; !texto.empty();) {
      const size_t separador = texto.find(';', inicio);
      size_t a = inicio;
      size_t b = separador == std::string::npos ? texto.size() : separador;
      while (a < b && static_cast<unsigned char>(texto[a]) <= ' ')
         ++a;
      while (b > a && static_cast<unsigned char>(texto[b - 1]) <= ' ')
         --b;
      if (n < lista.size()) {
         lista[n].assign(texto, a, b - a);
      } else {
         lista.emplace_back(texto, a, b - a);
      }
      ++n;
      if (separador == std::string::npos)
         break;
      inicio = separador + 1;
   }
   lista.resize(n);
}

TArqCsv::TArqCsv() : bloco(kTamBloco) {
   linha.reserve(tamBufferLinha);
}

TArqCsv::~TArqCsv() noexcept(false) {
   Close();
}

bool TArqCsv::Active() {
   return arquivo != nullptr;
}

void TArqCsv::Close() {
   if (arquivo) {
      std::fclose(arquivo);
      arquivo = nullptr;
   }
   escrita = false;
   fimRegistros = true;
   fimFluxo = false;
   posBloco = tamBloco = 0;
}

bool TArqCsv::Eof() {
   return fimRegistros;
}

std::string TArqCsv::FieldByIndex(int i) {
   if (i < 0 || static_cast<size_t>(i) >= campos.size())
      return "";
   return campos[static_cast<size_t>(i)];
}

std::string TArqCsv::FieldByName(const std::string& nome) {
   // Callers mostly ask for the columns in the order of the header, so the
   // column after the last one found is tried first; the answer is the same
   // as the search from the start, which finds the first column of that name.
   const size_t n = nomesColunas.size();
   if (dicaColuna < n && SameTextIC(nomesColunas[dicaColuna], nome) &&
       primeiraDeCadaNome[dicaColuna]) {
      return FieldByIndex(static_cast<int>(dicaColuna++));
   }
   for (size_t i = 0; i < n; ++i) {
      if (SameTextIC(nomesColunas[i], nome)) {
         dicaColuna = i + 1;
         return FieldByIndex(static_cast<int>(i));
      }
   }
   return "";
}

std::vector<std::string>* TArqCsv::GetFieldNames() {
   return &nomesColunas;
}

std::vector<std::string>* TArqCsv::GetFirst() {
   if (!arquivo || escrita)
      return nullptr;
   try {
      // The header is read again and skipped, then the first data line.
      if (!Rebobina() || !LeLinha() || !LeLinha()) {
         fimRegistros = true;
         return nullptr;
      }
      fimRegistros = false;
      return AceitaRegistro();
   } catch (const std::exception& e) {
      Aviso(std::string("TArqCsv::First(): ") + e.what());
      fimRegistros = true;
      return nullptr;
   }
}

std::vector<std::string>* TArqCsv::GetNext() {
   if (!arquivo || escrita || fimRegistros)
      return nullptr;
   try {
      if (fimFluxo || !LeLinha()) {
         fimRegistros = true;
         return nullptr;
      }
      return AceitaRegistro();
   } catch (const std::exception& e) {
      Aviso(std::string("TArqCsv::Next(): ") + e.what());
      // A read error repeats on the next call: reading stops here, or a caller
      // that loops until the end would never leave its loop.
      fimRegistros = true;
      return nullptr;
   }
}

bool TArqCsv::Open(const std::string& path, int modo) {
   try {
      Close();
      switch (modo) {
         case modoLeitura:
            if (!FileExists(path))
               return false;
            arquivo = std::fopen(path.c_str(), "rb");
            if (!arquivo)
               return false;
            fimRegistros = false;
            LeNomesDasColunas();
            return true;
         case modoEscrita:
            arquivo = std::fopen(path.c_str(), "w");
            if (!arquivo)
               return false;
            escrita = true;
            return true;
         default:
            return false;
      }
   } catch (const std::exception&) {
      Close();
      return false;
   }
}

bool TArqCsv::SetFieldNames(const std::vector<std::string>* nomes) {
   return EscreveLinha(nomes);
}

bool TArqCsv::SetNext(const std::vector<std::string>* valores) {
   return EscreveLinha(valores);
}

bool TArqCsv::LeNomesDasColunas() {
   try {
      nomesColunas.clear();
      MarcaPrimeirasColunas();
      if (!Rebobina() || !LeLinha())
         return false;
      SeparaCampos(linha, nomesColunas);
      MarcaPrimeirasColunas();
      return !nomesColunas.empty();
   } catch (const std::exception&) {
      nomesColunas.clear();
      MarcaPrimeirasColunas();
      return false;
   }
}

void TArqCsv::MarcaPrimeirasColunas() {
   dicaColuna = 0;
   primeiraDeCadaNome.assign(nomesColunas.size(), true);
   for (size_t i = 0; i < nomesColunas.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
         if (SameTextIC(nomesColunas[j], nomesColunas[i])) {
            primeiraDeCadaNome[i] = false;
            break;
         }
      }
   }
}

bool TArqCsv::Rebobina() {
   posBloco = tamBloco = 0;
   fimFluxo = false;
   if (std::fseek(arquivo, 0, SEEK_SET) != 0)
      return false;
   std::clearerr(arquivo);
   return true;
}

bool TArqCsv::EncheBloco() {
   posBloco = tamBloco = 0;
   if (fimFluxo)
      return false;
   errno = 0;
   tamBloco = std::fread(bloco.data(), 1, bloco.size(), arquivo);
   if (tamBloco > 0)
      return true;
   if (std::ferror(arquivo)) {
      const int erro = errno != 0 ? errno : EIO;
      throw Exception(std::strerror(erro));
   }
   fimFluxo = true;
   return false;
}

// One line (or one piece of a long line) into the line buffer, without its
// line end; false when the file had no more bytes.
bool TArqCsv::LeLinha() {
   linha.clear();
   bool leu = false;
   while (linha.size() < maxLinha) {
      if (posBloco >= tamBloco && !EncheBloco())
         return leu;
      leu = true;
      const char* inicio = bloco.data() + posBloco;
      const size_t disponivel = std::min(tamBloco - posBloco, maxLinha - linha.size());
      const char* fim = static_cast<const char*>(std::memchr(inicio, '\n', disponivel));
      const size_t ateLf = fim ? static_cast<size_t>(fim - inicio) : disponivel;
      if (const void* cr = std::memchr(inicio, '\r', ateLf))
         fim = static_cast<const char*>(cr);
      if (!fim) {
         linha.append(inicio, disponivel);
         posBloco += disponivel;
         continue;
      }
      const size_t n = static_cast<size_t>(fim - inicio);
      linha.append(inicio, n);
      posBloco += n + 1;
      if (*fim == '\r') {
         // CR LF is one line end, even when the block ends between the two.
         if (posBloco >= tamBloco)
            EncheBloco();
         if (posBloco < tamBloco && bloco[posBloco] == '\n')
            ++posBloco;
      }
      return true;
   }
   return true;
}

std::vector<std::string>* TArqCsv::AceitaRegistro() {
   SeparaCampos(linha, campos);
   // Without column names there is no table: an empty line would otherwise
   // match an empty header and count as a record.
   if (!nomesColunas.empty() && campos.size() == nomesColunas.size())
      return &campos;
   fimRegistros = true;
   return nullptr;
}

bool TArqCsv::AcrescentaLinha(const std::vector<std::string>& textos, std::string& saida) {
   if (textos.empty())
      return false;
   std::string texto;
   for (size_t i = 0; i < textos.size(); ++i) {
      if (i > 0)
         texto += "; ";
      texto += textos[i];
   }
   // A line the reader would cut into pieces could never be read back as
   // one record, and every record after it would be lost with it.
   if (texto.size() >= maxLinha)
      return false;
   // Nor can a line of one empty field: an empty line reads as no field at
   // all, a header of no column or the end of the records.
   if (texto.empty())
      return false;
   saida += texto;
   saida += '\n';
   return true;
}

bool TArqCsv::EscreveLinha(const std::vector<std::string>* textos) {
   if (!textos || !arquivo || !escrita)
      return false;
   try {
      std::string texto;
      if (!AcrescentaLinha(*textos, texto))
         return false;
      if (std::fwrite(texto.data(), 1, texto.size(), arquivo) != texto.size())
         return false;
      return std::fflush(arquivo) == 0;
   } catch (const std::exception&) {
      return false;
   }
}
