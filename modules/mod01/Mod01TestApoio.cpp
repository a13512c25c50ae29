/*
 * Sets up a window-test environment with a temporary base directory and a registry holding a test
 * info set and a phasor-set object. The message seam and both file-dialog seams are swapped for
 * recorders that log each call and answer with respostaDialogo. The destructor puts the previous
 * handlers back and deletes the registry. Two helpers move a file's bytes to and from lower-case
 * hexadecimal text.
 */
#include "Mod01TestApoio.h"

#include <fstream>
#include <iterator>

#include "Fasor.h"
#include "TApl.h"
#include "TInfosetTeste.h"

TAmbienteMod01::TAmbienteMod01() {
   dirBase = dir_.path().toStdString();
   apl = NewObjApl(nullptr, nullptr);
   apl->Add(new TInfosetTeste(dirBase));
   fasores = DLL_NewObjFasores(apl);
   apl->Add(fasores);
   avisoAnterior_ = DefineAviso([this](const std::string& texto) { avisos.push_back(texto); });
   abrirAnterior_ = DefineDialogoAbrir([this](const DialogoArquivo& d) {
      dialogosAbrir.push_back(d);
      return respostaDialogo;
   });
   salvarAnterior_ = DefineDialogoSalvar([this](const DialogoArquivo& d) {
      dialogosSalvar.push_back(d);
      return respostaDialogo;
   });
}

// The saved handlers are restored before the registry is deleted, so no recorder that captures
// this object is left installed after it is gone.
TAmbienteMod01::~TAmbienteMod01() {
   DefineAviso(avisoAnterior_);
   DefineDialogoAbrir(abrirAnterior_);
   DefineDialogoSalvar(salvarAnterior_);
   delete apl;
}

std::string TAmbienteMod01::Arquivo(const std::string& nome) const {
   return dirBase + "/" + nome;
}

std::string HexArquivo(const std::string& path) {
   std::ifstream in(path, std::ios::binary);
   std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
   static const char* digitos = "0123456789abcdef";
   std::string hex;
   for (unsigned char c : bytes) {
      hex += digitos[c >> 4];
      hex += digitos[c & 0xF];
   }
   return hex;
}

void GravaHex(const std::string& path, const std::string& hex) {
   std::string bytes;
   // The condition i + 1 < size drops a trailing odd digit; a pair that starts with a non-hex
   // character makes std::stoi throw.
   for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
   }
   std::ofstream out(path, std::ios::binary | std::ios::trunc);
   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
