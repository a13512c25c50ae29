// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCript.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "ArquivoSeguro.h"
#include "ChaveCript.h"
#include "Cript.h"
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
// it, so a source that is the target itself would be lost.
Arquivo AbreOrigem(const std::string& arq_orig, const std::string& arq_dest) {
   if (!FileExists(arq_orig) || MesmoArquivo(arq_orig, arq_dest))
      return nullptr;
   return Arquivo(std::fopen(arq_orig.c_str(), "rb"));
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

bool TCript::DoBuffer(char* buffer, int n) {
   if (n <= 0 || buffer == nullptr || lenChave == 0 || !chaveTrab)
      return false;
   // The running key depends only on the key and the position, never on the
   // data: that is what makes the transformation its own inverse.
   unsigned char* w = chaveTrab.get();
   std::memcpy(w, chave.data(), static_cast<size_t>(lenChave));
   auto* b = reinterpret_cast<unsigned char*>(buffer);
   const int ultimo = lenChave - 1;
   int p = 0;
   for (int i = 0; i < n; ++i) {
      b[i] ^= static_cast<unsigned char>(w[p] ^ ((static_cast<unsigned>(p) * w[0]) & 0xFFu));
      const int q = p < ultimo ? p + 1 : 0;
      w[p] = static_cast<unsigned char>(w[p] + w[q]);
      if (w[p] == 0)
         w[p] = 1;
      if (++p == lenChave)
         p = 0;
   }
   return true;
}

bool TCript::UndoBuffer(char* buffer, int n) {
   return DoBuffer(buffer, n);
}

// One piece of the source: up to kTamTexto - 1 bytes, ending after a line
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

// One line of the scrambled document, at most kTamHexa - 1 characters with
// its line end, read as the text mode of the system that wrote it would: a
// CR LF line end counts as a single line feed. -1 at the end of the file.
int TCript::LeLinhaHexa(std::FILE* arq) {
   if (std::fgets(bufHexa, kTamHexa, arq) == nullptr)
      return -1;
   int len = static_cast<int>(std::strlen(bufHexa));
   if (len >= 2 && bufHexa[len - 2] == '\r' && bufHexa[len - 1] == '\n') {
      bufHexa[len - 2] = '\n';
      bufHexa[--len] = '\0';
   } else if (len == kTamHexa - 1 && bufHexa[len - 1] == '\r') {
      // A full line whose CR LF was cut between the two characters.
      const int c = getc_unlocked(arq);
      if (c == '\n') {
         bufHexa[len - 1] = '\n';
      } else if (c != EOF) {
         ungetc(c, arq);
      }
   }
   return len;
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
      for (;;) {
         const int len = LeLinhaHexa(orig.get());
         if (len < 0)
            break;
         // The last character is the line end. A line of fewer than two
         // digits stops the restoring: HexaToBin refuses a negative count and
         // DoBuffer zero bytes.
         const int n = len - 1;
         const int m = n / 2;
         if (!bcd->HexaToBin(bufHexa, n, bufTexto, kTamTexto) || !DoBuffer(bufTexto, m)) {
            ok = false;
            break;
         }
         destino.append(bufTexto, static_cast<size_t>(m));
      }
      if (std::ferror(orig.get()))
         ok = false;
      // What was restored before a failure is still written.
      return GravaArquivoSeguro(arq_dest, destino) && ok;
   } catch (const std::exception&) {
      return false;
   }
}
