#include "Mod01TestApoio.h"

#include <fstream>
#include <iterator>

#include "Fasor.h"
#include "TApl.h"
#include "VTInfoset.h"

namespace {

// Only the base directory matters to the exercise windows.
class TInfosetTeste : public VTInfoset {
   QV_CLASSE(TInfosetTeste, VTInfoset)

public:
   explicit TInfosetTeste(std::string base) : base_(std::move(base)) {}
   bool AddInfo(const std::string&, const std::string&) override { return false; }
   bool AddInfo(const std::string&, double) override { return false; }
   bool AddInfo(const std::string&, float) override { return false; }
   bool AddInfo(const std::string&, int) override { return false; }
   bool AddInfo(const std::string&, unsigned) override { return false; }
   bool InsertNewLine() override { return false; }
   void Clear() override {}
   std::string GetDirBase() override { return base_; }
   bool GetInfo(const std::string&, std::string&) override { return false; }
   bool GetInfo(const std::string&, double&) override { return false; }
   bool GetInfo(const std::string&, float&) override { return false; }
   bool GetInfo(const std::string&, int&) override { return false; }
   bool GetInfo(const std::string&, unsigned&) override { return false; }
   bool LoadFromFile(const std::string&) override { return false; }
   bool LoadFromFile(const std::string&, const std::string&) override { return false; }
   bool LoadFromFile(const std::string&, TForm*) override { return false; }
   bool LoadFromString(const std::string&) override { return false; }
   bool SaveToFile(const std::string&) override { return false; }
   bool SaveToFile(const std::string&, const std::string&) override { return false; }
   bool SaveToFile(const std::string&, TForm*) override { return false; }
   bool SelectLine(int) override { return false; }
   int PM_GetCount() override { return 0; }

private:
   std::string base_;
};

}  // namespace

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
   for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
   }
   std::ofstream out(path, std::ios::binary | std::ios::trunc);
   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
