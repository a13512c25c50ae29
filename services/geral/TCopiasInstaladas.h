// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's copies of the files the program ships (the arrangement
// database, the study files), and the shipped version each copy came from.
// A new version of the program ships new files; each start brings the
// user's copies up to date without losing what the student changed:
// - a copy the student never changed becomes the new shipped file;
// - a copy the student changed stays; the new shipped file goes beside it
//   as "<name>.novo", and the student is told once, with both names;
// - a "<name>.novo" that the student changed stays too: the new shipped
//   file then goes beside them as "<name>.novo-<version>" (the program's
//   version), or, when the student changed that one as well, the first free
//   of "<name>.novo-<version>-2", "-3"...;
// - when nothing shipped changed, nothing happens.
// The version is the SHA-256 digest of the shipped bytes, kept in the record
// file ".copias-instaladas" of the user's folder, one line per copy:
//    <digest copied from> TAB <digest put beside it as .novo> TAB <name>
// with "-" for a digest that is not known, and the name relative to the
// user's folder ("Dat/Arranjo.csv"). Each file put beside a copy has a line
// of its own too, with the digest of the bytes written there
// ("<digest> TAB - TAB Dat/Arranjo.csv.novo"), which tells whether the
// student changed it; for a ".novo" of an older record without such a line,
// the copy's second digest tells it. The caller holds the folder lock while
// it works, so that two instances starting at once do not both do it.

#include <string>
#include <string_view>
#include <vector>

class TCopiasInstaladas {
public:
   static inline const std::string NomeRegistro = ".copias-instaladas";
   static inline const std::string SufixoNovo = ".novo";

   // Reads the record of the user's folder; a missing, damaged or foreign
   // record counts as none (every copy is then one of an older version).
   explicit TCopiasInstaladas(std::string pastaUsuario);

   // Brings the user's copy of the shipped file arvore + "/" + nome up to
   // date by the rule above. A copy that is missing is made; a name of the
   // user's that is no regular file (a folder, a link) is left alone. False
   // only when a missing copy could not be made; every failure is told in
   // aviso, with its reason (left alone when aviso already holds a report).
   bool Atualiza(const std::string& arvore, const std::string& nome, std::string& aviso);

   // Writes the record when Atualiza changed it (through the one safe save).
   // False, told in aviso, when it could not be written.
   bool Grava(std::string& aviso);

   // What the student is to be told: one paragraph for each copy that was
   // kept with a new shipped file put beside it; "" when none.
   const std::string& Novidades() const { return novidades_; }

   // The SHA-256 digest of the bytes, in lower-case hexadecimal.
   static std::string Resumo(std::string_view bytes);

   // The program's version, which names a new shipped file put beside a
   // ".novo" that the student changed.
   static const std::string& Versao();

private:
   struct TEntrada {
      std::string origem;  // digest of the shipped bytes the copy came from; "" unknown
      std::string novo;    // digest of the shipped bytes put beside it; "" none
      std::string nome;
   };
   TEntrada* Busca(const std::string& nome);
   // The name, relative to the user's folder, under which a new shipped file
   // goes beside the copy nome without taking the place of the student's
   // work; "" when none of the names tried is free.
   std::string AoLado(const std::string& nome, const std::string& novoAnterior,
                      const std::string& resumoEnviado);
   void Define(const std::string& nome, const std::string& origem, const std::string& novo);
   void Le();

   std::string pasta_;
   std::vector<TEntrada> entradas_;
   std::string novidades_;
   bool mudou_ = false;
};
