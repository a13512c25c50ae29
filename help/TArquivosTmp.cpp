#include "TArquivosTmp.h"

#include <map>

namespace {
// GUI thread only, like the viewers that use it.
std::map<std::string, int>& Tabela() {
   static std::map<std::string, int> tabela;
   return tabela;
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
