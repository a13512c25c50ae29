// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A base directory of the user's own, for a program whose data tree cannot
// be written by the one who runs it: an install under share/ (read-only for
// everyone but its owner), or a copy of the program's tree owned by someone
// else. The user's folder follows the desktop's rule for data files,
// $XDG_DATA_HOME/Quelvar or else ~/.local/share/Quelvar, and is made from the
// shipped tree: the database copied, the study folders and their files
// copied where the user has none, a Tmp of its own and the help documents
// read from the install through a link. Later starts bring the copies of
// the shipped files up to date (TCopiasInstaladas). The study cases the
// student saves lie in the user's documents folder, where the desktop's
// file manager shows them. Free of widgets: the info set is built before any
// window, and what could not be made, or what the student should know,
// waits in a text for the main window to show.

#include <string>

// What the base directory is decided from, given whole so that tests never
// touch the real home folder.
struct TAmbienteBase {
   std::string programa;        // the executable's full path
   std::string dadosRelativos;  // the shipped data seen from the program's folder
   std::string xdgDataHome;     // $XDG_DATA_HOME; "" when unset or empty
   std::string home;            // $HOME, or the user's home from the user database
   std::string xdgConfigHome;   // $XDG_CONFIG_HOME; "" when unset or empty
   // The user's documents folder as the desktop names it (the XDG documents
   // directory of the user-dirs file, "~/Documentos" in Portuguese); "" when
   // there is none.
   std::string documentos;
};

class TBaseUsuario {
public:
   // This process's environment, for the program at programa.
   static TAmbienteBase AmbienteDoProcesso(const std::string& programa);

   // The shipped tree of an installed program (its folder, then the relative
   // data path) when it holds a "Dat" folder; "" otherwise.
   static std::string ArvoreInstalada(const TAmbienteBase& ambiente);

   // Whether this user may change the tree's data: its "Dat" folder and,
   // when there is one, "Dat/Arranjo.csv" may be written. A folder or file
   // without any write bit counts as read-only for the administrator too, as
   // the one safe save refuses such a file for everyone.
   static bool Gravavel(const std::string& arvore);

   // "$XDG_DATA_HOME/Quelvar" when that variable holds an absolute path,
   // else "$HOME/.local/share/Quelvar"; "" when the home is no absolute path
   // either (a relative path in these variables is ignored, as the desktop's
   // rule says).
   static std::string PastaDoUsuario(const TAmbienteBase& ambiente);

   // The user's settings: "$XDG_CONFIG_HOME/Quelvar" when that variable
   // holds an absolute path, else "$HOME/.config/Quelvar"; "" as above.
   static std::string PastaConfiguracao(const TAmbienteBase& ambiente);

   // Where the study-case folders ("Estudos/...") of a user's folder lie:
   // "Quelvar" in the documents folder; "" when the documents folder is no
   // absolute path.
   static std::string PastaCasos(const TAmbienteBase& ambiente);

   // Whether the student's cases can go below pasta: the nearest of it and
   // the folders above it that is there is a folder this user may write (a
   // write bit set, as for Gravavel), so that what is missing can be made
   // when first used. Nothing is made. False, with the reason in motivo,
   // when that one is a file, or a folder this user may not write.
   static bool PastaUsavel(const std::string& pasta, std::string& motivo);

   // Makes what is missing of the user's folder from the tree, and brings
   // the copies of the shipped files up to date (TCopiasInstaladas): a copy
   // the student never changed follows a new shipped file, one the student
   // changed stays, with the new file beside it, told in novidades. A help
   // folder of the user's stays as it is; only a link "Help" that does not
   // lead to the tree's help (broken, or left by an older install) is made
   // again. True when the folder can be the base directory: it exists with
   // its "Dat" folder, and holds "Dat/Arranjo.csv" whenever the tree does.
   // The first piece that could not be made is told in aviso, with its
   // reason (left alone when aviso already holds a report). Holds the lock
   // of the user's "Dat" folder meanwhile, the one the database's saves
   // take: a second instance starting at once waits, then finds it done.
   static bool Prepara(const std::string& usuario, const std::string& arvore, std::string& aviso,
                       std::string& novidades);

   // The study cases now lie under casos + "/Estudos". A student whose
   // user's folder holds cases of an older version (files in its "Estudos"
   // that are no shipped copies) is told once where the new folder is, and
   // that the old cases stay where they are: the new folder is made then, so
   // that the student can find it, and its being there means told.
   static void AvisaPastaCasos(const std::string& usuario, const std::string& arvore,
                               const std::string& casos, std::string& aviso,
                               std::string& novidades);
};
