#pragma once
// What the window tests of module 1 share: a registry with a phasor-set
// object and an info set whose base directory is a temporary folder, and the
// message and file-dialog seams replaced by recorders.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Funcao.h"

class VTApl;
class VTFasores;

class TAmbienteMod01 {
public:
   TAmbienteMod01();
   ~TAmbienteMod01();
   TAmbienteMod01(const TAmbienteMod01&) = delete;
   TAmbienteMod01& operator=(const TAmbienteMod01&) = delete;

   VTApl* apl = nullptr;
   VTFasores* fasores = nullptr;
   std::string dirBase;              // the info set's base directory
   std::vector<std::string> avisos;  // every message shown
   std::string respostaDialogo;      // what the next file dialog answers ("" cancels)
   std::vector<DialogoArquivo> dialogosAbrir;
   std::vector<DialogoArquivo> dialogosSalvar;

   std::string Arquivo(const std::string& nome) const;  // a path in the base directory

private:
   QTemporaryDir dir_;
   AvisoFn avisoAnterior_;
   DialogoFn abrirAnterior_;
   DialogoFn salvarAnterior_;
};

// The file's bytes as lower-case hexadecimal.
std::string HexArquivo(const std::string& path);
// Writes bytes given as hexadecimal into a file.
void GravaHex(const std::string& path, const std::string& hex);
