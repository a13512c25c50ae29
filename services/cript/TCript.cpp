#include "TCript.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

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

// Opens a source and its target, refusing a target that is the source.
bool AbrePar(const std::string& arq_orig, const std::string& arq_dest, Arquivo& orig,
             Arquivo& dest) {
   if (!FileExists(arq_orig) || MesmoArquivo(arq_orig, arq_dest))
      return false;
   orig.reset(std::fopen(arq_orig.c_str(), "rb"));
   if (!orig)
      return false;
   dest.reset(std::fopen(arq_dest.c_str(), "wb"));
   return static_cast<bool>(dest);
}

// Closes the target and tells whether everything written reached the file.
bool FechaDestino(Arquivo& arq) {
   std::FILE* f = arq.release();
   return f != nullptr && std::fclose(f) == 0;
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
      Arquivo orig, dest;
      if (!AbrePar(arq_orig, arq_dest, orig, dest))
         return false;
      bool ok = true;
      for (;;) {
         const int n = LePedaco(orig.get());
         if (n == 0)
            break;
         if (!DoBuffer(bufTexto, n) || !bcd->BinToHexa(bufTexto, n, bufHexa, kTamHexa)) {
            ok = false;
            break;
         }
         bufHexa[2 * n] = '\n';
         const size_t tam = static_cast<size_t>(2 * n + 1);
         if (std::fwrite(bufHexa, 1, tam, dest.get()) != tam || std::fflush(dest.get()) != 0) {
            ok = false;
            break;
         }
      }
      if (std::ferror(orig.get()))
         ok = false;
      return FechaDestino(dest) && ok;
   } catch (const std::exception&) {
      return false;
   }
}

bool TCript::UndoFile(const std::string& arq_orig, const std::string& arq_dest) {
   try {
      Arquivo orig, dest;
      if (!AbrePar(arq_orig, arq_dest, orig, dest))
         return false;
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
         const size_t tam = static_cast<size_t>(m);
         if (std::fwrite(bufTexto, 1, tam, dest.get()) != tam || std::fflush(dest.get()) != 0) {
            ok = false;
            break;
         }
      }
      if (std::ferror(orig.get()))
         ok = false;
      return FechaDestino(dest) && ok;
   } catch (const std::exception&) {
      return false;
   }
}
