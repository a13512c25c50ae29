// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TArqCsv.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <utility>

#include "Rtl.h"

namespace {
// Reading goes through a block of our own: the line ends are recognised here
// (CR LF, LF and CR alike), so the file is opened in binary mode.
constexpr size_t kTamBloco = 64 * 1024;

// A count that stops at the largest int instead of overflowing, for a file
// of more lines than that.
void Conta(int& n) {
   if (n < INT_MAX)
      ++n;
}
}  // namespace

VTArqCsv* NewObjArqCsv(std::function<void(const std::string&)> avisa) {
   return new TArqCsv(std::move(avisa));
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

TArqCsv::TArqCsv(std::function<void(const std::string&)> avisa)
    : avisa(std::move(avisa)), bloco(kTamBloco) {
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
   resumoDoInicio = false;
   posBloco = tamBloco = 0;
   numLinha = linhaRegistro = 0;
   dano = {};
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
      // The header is read again, then the first record after it.
      if (!LeCabecalho() || nomesColunas.empty()) {
         fimRegistros = true;
         return nullptr;
      }
      fimRegistros = false;
      return ProximoRegistro();
   } catch (const std::exception& e) {
      if (avisa)
         avisa(std::string("TArqCsv::First(): ") + e.what());
      MarcaErroLeitura();
      fimRegistros = true;
      return nullptr;
   }
}

std::vector<std::string>* TArqCsv::GetNext() {
   if (!arquivo || escrita || fimRegistros)
      return nullptr;
   try {
      // Without column names there is no table: an empty line would otherwise
      // match an empty header and count as a record.
      if (fimFluxo || nomesColunas.empty()) {
         fimRegistros = true;
         return nullptr;
      }
      return ProximoRegistro();
   } catch (const std::exception& e) {
      if (avisa)
         avisa(std::string("TArqCsv::Next(): ") + e.what());
      MarcaErroLeitura();
      // A read error repeats on the next call: reading stops here, or a caller
      // that loops until the end would never leave its loop.
      fimRegistros = true;
      return nullptr;
   }
}

bool TArqCsv::Open(const std::string& path, int modo) {
   falhaAbertura = {};
   try {
      Close();
      switch (modo) {
         case modoLeitura: {
            // A FIFO, a device or a folder is refused before a byte is read:
            // reading one would wait for a writer, or never end.
            const int fd = AbreLeituraRegular(path, falhaAbertura);
            if (fd < 0)
               return false;
            arquivo = ::fdopen(fd, "rb");
            if (!arquivo) {
               falhaAbertura = {TCausaFalhaLeitura::Outra, errno};
               ::close(fd);
               return false;
            }
            fimRegistros = false;
            LeNomesDasColunas();
            return true;
         }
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

const TFalhaLeitura& TArqCsv::FalhaAbertura() {
   return falhaAbertura;
}

const DanoTabela& TArqCsv::Dano() {
   return dano;
}

int TArqCsv::LinhaDoRegistro() {
   return linhaRegistro;
}

bool TArqCsv::ResumoDoArquivo(TResumoBytes& resumo) {
   if (!arquivo || escrita || !resumoDoInicio)
      return false;
   try {
      // Every read since the rewind went into the digest; the rest of the
      // file follows it, one block at a time.
      while (EncheBloco()) {
      }
   } catch (const std::exception&) {
      fimRegistros = true;
      return false;
   }
   fimRegistros = true;
   resumo = resumoLido;
   return true;
}

bool TArqCsv::LeNomesDasColunas() {
   try {
      return LeCabecalho() && !nomesColunas.empty();
   } catch (const std::exception&) {
      nomesColunas.clear();
      MarcaPrimeirasColunas();
      return false;
   }
}

// Rewinds and reads the header line into the column names, starting the
// count of lines and damage afresh; false when the file could not be
// rewound or holds no line. A damaged header gives no column.
bool TArqCsv::LeCabecalho() {
   nomesColunas.clear();
   MarcaPrimeirasColunas();
   dano = {};
   numLinha = linhaRegistro = 0;
   if (!Rebobina() || !LeLinha())
      return false;
   if (linha.starts_with("\xFF\xFE") || linha.starts_with("\xFE\xFF")) {
      MarcaDano(1, "o arquivo está gravado em UTF-16; grave-o em UTF-8");
      return true;
   }
   if (const std::string erro = DanoDaLinha(); !erro.empty()) {
      MarcaDano(1, erro);
      return true;
   }
   SeparaCampos(linha, nomesColunas);
   MarcaPrimeirasColunas();
   return true;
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
   resumoLido.Reinicia();
   resumoDoInicio = false;
   if (std::fseek(arquivo, 0, SEEK_SET) != 0)
      return false;
   resumoDoInicio = true;
   std::clearerr(arquivo);
   // The byte-order mark that editors put before UTF-8 text is no part of
   // the first column's name.
   if (EncheBloco() && tamBloco >= 3 && std::memcmp(bloco.data(), "\xEF\xBB\xBF", 3) == 0)
      posBloco = 3;
   return true;
}

bool TArqCsv::EncheBloco() {
   posBloco = tamBloco = 0;
   if (fimFluxo)
      return false;
   errno = 0;
   tamBloco = std::fread(bloco.data(), 1, bloco.size(), arquivo);
   if (tamBloco > 0) {
      resumoLido.Acrescenta({bloco.data(), tamBloco});
      return true;
   }
   if (std::ferror(arquivo)) {
      const int erro = errno != 0 ? errno : EIO;
      throw Exception(std::strerror(erro));
   }
   fimFluxo = true;
   return false;
}

// One line into the line buffer, without its line end; false when the file
// had no more bytes. Of a line of maxLinha characters or more only the first
// maxLinha stay in the buffer and linhaLonga is set; the rest is read past.
bool TArqCsv::LeLinha() {
   linha.clear();
   linhaLonga = false;
   bool leu = false;
   size_t total = 0;
   for (;;) {
      if (posBloco >= tamBloco && !EncheBloco())
         break;
      leu = true;
      const char* inicio = bloco.data() + posBloco;
      const size_t disponivel = tamBloco - posBloco;
      const char* fim = static_cast<const char*>(std::memchr(inicio, '\n', disponivel));
      const size_t ateLf = fim ? static_cast<size_t>(fim - inicio) : disponivel;
      if (const void* cr = std::memchr(inicio, '\r', ateLf))
         fim = static_cast<const char*>(cr);
      const size_t n = fim ? static_cast<size_t>(fim - inicio) : disponivel;
      linha.append(inicio, std::min(n, maxLinha - linha.size()));
      total += n;
      if (!fim) {
         posBloco += disponivel;
         continue;
      }
      posBloco += n + 1;
      if (*fim == '\r') {
         // CR LF is one line end, even when the block ends between the two.
         if (posBloco >= tamBloco)
            EncheBloco();
         if (posBloco < tamBloco && bloco[posBloco] == '\n')
            ++posBloco;
      }
      break;
   }
   if (!leu)
      return false;
   linhaLonga = total >= maxLinha;
   Conta(numLinha);
   return true;
}

// What makes the line last read no line of a table, whatever its fields: ""
// when nothing does.
std::string TArqCsv::DanoDaLinha() const {
   if (linhaLonga)
      return "tem mais de " + std::to_string(maxLinha - 1) + " caracteres";
   if (linha.find('\0') != std::string::npos)
      return "tem um caractere nulo";
   return "";
}

// The next line that is a record; the damaged lines on the way are marked
// and passed over.
std::vector<std::string>* TArqCsv::ProximoRegistro() {
   while (LeLinha()) {
      if (const std::string erro = DanoDaLinha(); !erro.empty()) {
         MarcaDano(numLinha, erro);
         continue;
      }
      SeparaCampos(linha, campos);
      if (campos.size() != nomesColunas.size()) {
         const bool emBranco = std::all_of(linha.begin(), linha.end(), [](char c) {
            return static_cast<unsigned char>(c) <= ' ';
         });
         MarcaDano(numLinha, emBranco ? std::string("está em branco")
                                      : "tem " + std::to_string(campos.size()) +
                                            " campos, mas o cabeçalho tem " +
                                            std::to_string(nomesColunas.size()) + " colunas");
         continue;
      }
      linhaRegistro = numLinha;
      return &campos;
   }
   fimRegistros = true;
   return nullptr;
}

void TArqCsv::MarcaDano(int numero, const std::string& descricao) {
   if (dano.numLinhas == 0) {
      dano.linha = numero;
      dano.descricao = descricao;
   }
   Conta(dano.numLinhas);
}

// The line being read when the file failed, and with it the rest of the
// file, was not read.
void TArqCsv::MarcaErroLeitura() {
   int numero = numLinha;
   Conta(numero);
   MarcaDano(numero, "não pôde ser lida (erro de leitura do arquivo)");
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
