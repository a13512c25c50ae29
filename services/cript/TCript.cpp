// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCript.h"

#include <unistd.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "ArquivoSeguro.h"
#include "ChaveCript.h"
#include "Cript.h"
#include "LeituraArquivo.h"
#include "Rtl.h"

namespace {

struct FechaArquivo {
   void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FechaArquivo>;

// Opening the target truncates it, so a source that is the target itself
// would be lost before a byte of it is read.
bool MesmoArquivo(const std::string& a, const std::string& b) {
   std::error_code ec;
   return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Opens a source whose target is another file: writing the target replaces
// it, so a source that is the target itself would be lost. Only a regular
// file is read: a FIFO or a device would keep the caller waiting.
Arquivo AbreOrigem(const std::string& arq_orig, const std::string& arq_dest) {
   if (!FileExists(arq_orig) || MesmoArquivo(arq_orig, arq_dest))
      return nullptr;
   TFalhaLeitura falha;
   const int fd = AbreLeituraRegular(arq_orig, falha);
   if (fd < 0)
      return nullptr;
   std::FILE* f = ::fdopen(fd, "rb");
   if (!f)
      ::close(fd);
   return Arquivo(f);
}

// One character of a scrambled document, read as the text mode of the
// system that wrote it would: a CR LF line end counts as a single line feed.
int LeCaractere(std::FILE* arq) {
   const int c = getc_unlocked(arq);
   if (c == '\r') {
      const int seguinte = getc_unlocked(arq);
      if (seguinte == '\n')
         return '\n';
      if (seguinte != EOF)
         ungetc(seguinte, arq);
   }
   return c;
}

}  // namespace

VTCript* DLL_NewObjCript(VTApl* /*apl*/) {
   try {
      return NewObjCript();
   } catch (const std::exception&) {
      return nullptr;
   }
}

VTCript* NewObjCript() {
   return new TCript();
}

TCript::TCript() {
   DefineChave(QV_CRIPT_CHAVE);
   bcd.reset(NewObjBcd());
}

TCript::~TCript() noexcept(false) = default;

void TCript::DefineChave(const std::string& nova) {
   chave = nova;
   lenChave = static_cast<int>(chave.size());
   chaveTrab = std::make_unique<unsigned char[]>(static_cast<size_t>(lenChave) + 10);
}

void TCript::ReiniciaChave() {
   std::memcpy(chaveTrab.get(), chave.data(), static_cast<size_t>(lenChave));
}

// The running key depends only on the key and the position, never on the
// data: that is what makes the transformation its own inverse.
void TCript::Continua(unsigned char* b, int n, int& p) {
   unsigned char* w = chaveTrab.get();
   const int ultimo = lenChave - 1;
   for (int i = 0; i < n; ++i) {
      b[i] ^= static_cast<unsigned char>(w[p] ^ ((static_cast<unsigned>(p) * w[0]) & 0xFFu));
      const int q = p < ultimo ? p + 1 : 0;
      w[p] = static_cast<unsigned char>(w[p] + w[q]);
      if (w[p] == 0)
         w[p] = 1;
      if (++p == lenChave)
         p = 0;
   }
}

bool TCript::DoBuffer(char* buffer, int n) {
   if (n <= 0 || buffer == nullptr || lenChave == 0 || !chaveTrab)
      return false;
   ReiniciaChave();
   int p = 0;
   Continua(reinterpret_cast<unsigned char*>(buffer), n, p);
   return true;
}

bool TCript::UndoBuffer(char* buffer, int n) {
   return DoBuffer(buffer, n);
}

// One block of the source: up to kTamTexto - 1 bytes, ending after a line
// feed or at the end of the file. Counted, not terminated, so that a zero
// byte in the text is kept like any other.
int TCript::LePedaco(std::FILE* arq) {
   int n = 0;
   while (n < kTamTexto - 1) {
      const int c = getc_unlocked(arq);
      if (c == EOF)
         break;
      bufTexto[n++] = static_cast<char>(c);
      if (c == '\n')
         break;
   }
   return n;
}

// Up to kDigitosPedaco characters of a line of the scrambled document,
// without its line end; fimLinha when the line ended with them, at a line
// feed or at the end of the file, so that a last line without a line end
// keeps its last digit. A full block leaves the line open: the next call
// goes on with it, and may find only its end. -1 at the end of the file.
int TCript::LePedacoHexa(std::FILE* arq, bool& fimLinha) {
   int n = 0;
   fimLinha = false;
   while (n < kDigitosPedaco) {
      const int c = LeCaractere(arq);
      if (c == EOF) {
         fimLinha = true;
         if (n == 0)
            return -1;
         break;
      }
      if (c == '\n') {
         fimLinha = true;
         break;
      }
      bufHexa[n++] = static_cast<char>(c);
   }
   // HexaToBin reads the character after an odd count of digits.
   bufHexa[n] = '\0';
   return n;
}

bool TCript::DoFile(const std::string& arq_orig, const std::string& arq_dest) {
   try {
      Arquivo orig = AbreOrigem(arq_orig, arq_dest);
      if (!orig)
         return false;
      // The target is built in memory and saved whole, as every file the
      // program writes.
      std::string destino;
      bool ok = true;
      for (;;) {
         const int n = LePedaco(orig.get());
         if (n == 0)
            break;
         if (!DoBuffer(bufTexto, n) || !bcd->BinToHexa(bufTexto, n, bufHexa, kTamHexa)) {
            ok = false;
            break;
         }
         destino.append(bufHexa, static_cast<size_t>(2 * n));
         destino += '\n';
      }
      if (std::ferror(orig.get()))
         ok = false;
      return GravaArquivoSeguro(arq_dest, destino) && ok;
   } catch (const std::exception&) {
      return false;
   }
}

bool TCript::UndoFile(const std::string& arq_orig, const std::string& arq_dest) {
   try {
      Arquivo orig = AbreOrigem(arq_orig, arq_dest);
      if (!orig)
         return false;
      std::string destino;
      bool ok = true;
      // A line is read a block at a time, so that no length of line is held
      // whole and none loses a digit: its running key goes on from block to
      // block, as one call of DoBuffer over the whole line would. An odd
      // digit at the end of a line is half a byte, and left out.
      bool inicioLinha = true;
      int posicao = 0;
      while (ok) {
         bool fimLinha = false;
         const int n = LePedacoHexa(orig.get(), fimLinha);
         if (n < 0)
            break;
         // A line of fewer than two digits stops the restoring: it holds no
         // byte, and DoBuffer refuses zero bytes, as it refuses an empty key.
         const int m = n / 2;
         if ((inicioLinha && m == 0) || lenChave == 0 ||
             !bcd->HexaToBin(bufHexa, n, bufTexto, kTamTexto)) {
            ok = false;
            break;
         }
         if (inicioLinha) {
            ReiniciaChave();
            posicao = 0;
         }
         Continua(reinterpret_cast<unsigned char*>(bufTexto), m, posicao);
         destino.append(bufTexto, static_cast<size_t>(m));
         inicioLinha = fimLinha;
      }
      if (std::ferror(orig.get()))
         ok = false;
      // What was restored before a failure is still written.
      return GravaArquivoSeguro(arq_dest, destino) && ok;
   } catch (const std::exception&) {
      return false;
   }
}
