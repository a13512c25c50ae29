// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeituraArquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Opens path for reading when it is a regular file (a symbolic link to one
// counts). Never blocks: the open itself is non-blocking, so a FIFO with no
// writer answers at once. Answers the descriptor (close-on-exec), or -1 with
// falha saying why.
int AbreLeituraRegular(const std::string& path, TFalhaLeitura& falha) {
   falha = {};
   const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
   if (fd < 0) {
      falha.erro = errno;
      switch (falha.erro) {
         case ENOENT:
         case ENOTDIR:
            falha.causa = TCausaFalhaLeitura::Inexistente;
            break;
         case EACCES:
         case EPERM:
            falha.causa = TCausaFalhaLeitura::SemPermissao;
            break;
         case ENXIO:  // a socket, or a FIFO opened on a system that refuses it
            falha.causa = TCausaFalhaLeitura::NaoEhArquivoComum;
            break;
         default:
            falha.causa = TCausaFalhaLeitura::Outra;
            break;
      }
      return -1;
   }
   struct stat st {};
   if (::fstat(fd, &st) != 0) {
      falha.erro = errno;
      falha.causa = TCausaFalhaLeitura::Outra;
      ::close(fd);
      return -1;
   }
   if (!S_ISREG(st.st_mode)) {
      falha.causa =
          S_ISDIR(st.st_mode) ? TCausaFalhaLeitura::Pasta : TCausaFalhaLeitura::NaoEhArquivoComum;
      ::close(fd);
      return -1;
   }
   // A regular file never blocks; reads go on in the ordinary blocking mode.
   const int flags = ::fcntl(fd, F_GETFL);
   if (flags >= 0)
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
   return fd;
}

// The reason, for the student, to follow a message that a file could not be read.
std::string MotivoFalhaLeitura(const TFalhaLeitura& falha) {
   switch (falha.causa) {
      case TCausaFalhaLeitura::Nenhuma:
         return {};
      case TCausaFalhaLeitura::Inexistente:
         return "o arquivo não existe.";
      case TCausaFalhaLeitura::Pasta:
         return "o nome indicado é uma pasta, não um arquivo.";
      case TCausaFalhaLeitura::NaoEhArquivoComum:
         return "o nome indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo).";
      case TCausaFalhaLeitura::SemPermissao:
         return "não há permissão para ler o arquivo.";
      case TCausaFalhaLeitura::Outra:
         break;
   }
   return "erro do sistema número " + std::to_string(falha.erro) + ".";
}

namespace {

// Reads from the start of a regular file until its end or until limite bytes
// have come; false (conteudo untouched) when the file is no regular file or a
// read fails.
bool LeAte(const std::string& path, size_t limite, std::string& conteudo, TFalhaLeitura& falha) {
   const int fd = AbreLeituraRegular(path, falha);
   if (fd < 0)
      return false;
   std::string lido;
   char bloco[65536];
   while (lido.size() < limite) {
      const size_t pedido = std::min(sizeof bloco, limite - lido.size());
      const ssize_t n = ::read(fd, bloco, pedido);
      if (n < 0) {
         if (errno == EINTR)
            continue;
         falha.erro = errno;
         falha.causa = TCausaFalhaLeitura::Outra;
         ::close(fd);
         return false;
      }
      if (n == 0)
         break;
      lido.append(bloco, static_cast<size_t>(n));
   }
   ::close(fd);
   conteudo = std::move(lido);
   return true;
}

}  // namespace

// Reads a whole regular file into conteudo; false (conteudo untouched) when
// the file is no regular file or cannot be read to its end.
bool LeArquivoRegular(const std::string& path, std::string& conteudo, TFalhaLeitura& falha) {
   return LeAte(path, std::numeric_limits<size_t>::max(), conteudo, falha);
}

bool LeInicioArquivoRegular(const std::string& path, size_t tamanho, std::string& conteudo,
                            TFalhaLeitura& falha) {
   return LeAte(path, tamanho, conteudo, falha);
}

bool NomesNaPasta(int pasta, std::vector<std::string>& nomes) {
   // A descriptor of its own: reading the folder moves the offset of the
   // open file, which the caller's descriptor then keeps unmoved.
   const int fd = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
   if (fd < 0)
      return false;
   DIR* dir = ::fdopendir(fd);
   if (!dir) {
      ::close(fd);
      return false;
   }
   nomes.clear();
   while (const dirent* e = ::readdir(dir)) {
      const std::string nome = e->d_name;
      if (nome != "." && nome != "..")
         nomes.push_back(nome);
   }
   ::closedir(dir);  // closes fd too
   return true;
}
