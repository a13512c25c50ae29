// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDocumentoAjuda.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "LeituraArquivo.h"

namespace {

constexpr size_t kPedaco = 64 * 1024;

// How a walk over a file's bytes ended.
enum class Percurso { Aceito, Recusado, Grande };

// Reads the regular file a block at a time, giving each byte to aceita until
// it refuses one. At most limite bytes are read: a file that grew past it is
// Grande.
template <class Aceita>
Percurso Percorre(int fd, std::uintmax_t limite, Aceita aceita) {
   unsigned char pedaco[kPedaco];
   std::uintmax_t lidos = 0;
   for (;;) {
      const ssize_t n = ::read(fd, pedaco, sizeof pedaco);
      if (n < 0 && errno == EINTR)
         continue;
      if (n < 0)
         return Percurso::Recusado;
      if (n == 0)
         return Percurso::Aceito;
      lidos += static_cast<std::uintmax_t>(n);
      if (lidos > limite)
         return Percurso::Grande;
      for (ssize_t i = 0; i < n; ++i) {
         if (!aceita(pedaco[i]))
            return Percurso::Recusado;
      }
   }
}

bool EhHexa(unsigned char c) {
   return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

TDocumentoAjuda::Estado TDocumentoAjuda::Verifica(const std::string& path) {
   TFalhaLeitura falha;
   const int fd = AbreLeituraRegular(path, falha);
   // A folder or a FIFO by the document's name is no document either.
   if (fd < 0)
      return falha.causa == TCausaFalhaLeitura::Inexistente ? Estado::NaoExiste
                                                            : Estado::Danificado;
   const Estado estado = VerificaAberto(fd);
   ::close(fd);
   return estado;
}

TDocumentoAjuda::Estado TDocumentoAjuda::VerificaAberto(int fd) {
   struct stat st {};
   if (::fstat(fd, &st) != 0)
      return Estado::Danificado;
   if (st.st_size == 0)
      return Estado::Vazio;
   if (static_cast<std::uintmax_t>(st.st_size) > kTamanhoMaximo)
      return Estado::Grande;

   // Digits on the current line, and a CR that may be the start of a CR LF.
   std::uintmax_t digitos = 0;
   bool cr = false;
   const Percurso lido = Percorre(fd, kTamanhoMaximo, [&](unsigned char c) {
      if (cr) {
         cr = false;
         if (c != '\n')
            return false;
      } else if (c == '\r') {
         cr = true;
         return true;
      }
      if (c == '\n') {
         // A line holds at least one byte, in whole pairs of digits.
         const bool linha = digitos > 0 && digitos % 2 == 0;
         digitos = 0;
         return linha;
      }
      ++digitos;
      return EhHexa(c);
   });
   if (lido == Percurso::Grande)
      return Estado::Grande;
   // The last line may end at the end of the file instead of a line feed.
   return lido == Percurso::Aceito && !cr && digitos % 2 == 0 ? Estado::Bom : Estado::Danificado;
}

bool TDocumentoAjuda::EhTexto(const std::string& path) {
   TFalhaLeitura falha;
   const int fd = AbreLeituraRegular(path, falha);
   if (fd < 0)
      return false;
   // A page never holds more bytes than half its document.
   const bool texto =
       Percorre(fd, kTamanhoMaximo / 2, [](unsigned char c) {
          return c >= 0x20 ? c != 0x7F : c == '\t' || c == '\n' || c == '\f' || c == '\r';
       }) == Percurso::Aceito;
   ::close(fd);
   return texto;
}
