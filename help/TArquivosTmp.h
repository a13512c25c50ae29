#pragma once
// The temporary web archives that open viewers still wait to see loaded.
// Two viewers showing the same document unscramble it into the same file,
// so the first one to see it loaded must not delete it under the other.

#include <string>

class TArquivosTmp {
public:
   // A viewer sent its browser to the file.
   static void Reserva(const std::string& path);
   // The viewer no longer waits for the file; true when no viewer does, so
   // that the file may go.
   static bool Libera(const std::string& path);
};
