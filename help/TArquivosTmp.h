#pragma once
// The temporary web archives that open viewers still wait to see loaded.
// Two viewers showing the same document unscramble it into the same file,
// so the first one to see it loaded must not delete it under the other.

#include <functional>
#include <string>

class TArquivosTmp {
public:
   // A viewer sent its browser to the file.
   static void Reserva(const std::string& path);
   // The viewer no longer waits for the file; true when no viewer does, so
   // that the file may go.
   static bool Libera(const std::string& path);
   // Some open viewer waits for the file.
   static bool Reservado(const std::string& path);
   // Removes from the folder the restored pages an earlier run left behind:
   // the regular files directly inside it whose names daAjuda recognises.
   // Only the first call for a folder in a run removes anything, so a page
   // that a viewer of this run is waiting for is never taken. A link is
   // neither followed nor removed, and a folder that is itself a link is
   // left alone.
   static void RemoveAntigos(const std::string& pasta,
                             const std::function<bool(const std::string& nome)>& daAjuda);
};
