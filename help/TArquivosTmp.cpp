#include "TArquivosTmp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <vector>

namespace {
// GUI thread only, like the viewers that use it.
std::map<std::string, int>& Tabela() {
   static std::map<std::string, int> tabela;
   return tabela;
}

std::set<std::string>& PastasLimpas() {
   static std::set<std::string> pastas;
   return pastas;
}
}  // namespace

void TArquivosTmp::Reserva(const std::string& path) {
   ++Tabela()[path];
}

bool TArquivosTmp::Libera(const std::string& path) {
   auto& tabela = Tabela();
   const auto it = tabela.find(path);
   if (it == tabela.end())
      return true;
   if (--it->second > 0)
      return false;
   tabela.erase(it);
   return true;
}

bool TArquivosTmp::Reservado(const std::string& path) {
   return Tabela().count(path) > 0;
}

// Works on the folder's descriptor, so that neither the folder nor an entry
// can be swapped for a link between the check and the removal.
void TArquivosTmp::RemoveAntigos(const std::string& pasta,
                                 const std::function<bool(const std::string&)>& daAjuda) {
   if (!PastasLimpas().insert(pasta).second)
      return;
   const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
   if (fd < 0)
      return;
   DIR* dir = fdopendir(fd);
   if (!dir) {
      close(fd);
      return;
   }
   // The names first: removing while reading the folder may skip entries.
   std::vector<std::string> nomes;
   while (const dirent* e = readdir(dir)) {
      const std::string nome = e->d_name;
      if (nome != "." && nome != ".." && daAjuda(nome))
         nomes.push_back(nome);
   }
   for (const std::string& nome : nomes) {
      struct stat st {};
      if (fstatat(fd, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
         unlinkat(fd, nome.c_str(), 0);
   }
   closedir(dir);  // closes fd too
}
