// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one safe save: every file the program writes (study cases, info-set
// files, the arrangement database) goes through GravaArquivoSeguro. Free of
// Qt like the rest of the runtime, so the build tools use it too; compiled
// once, in the shared library QV_Rtl.
//
// What a save promises:
// - the bytes go to a temporary file ".<name>.<random>.qvtmp" in the target's
//   folder, created exclusively, never through a link and never under a name
//   that is already there; the save holds a lock on it while it owns it;
// - every byte is written and flushed to the disk before the temporary file
//   is renamed over the target; the folder is flushed after the rename;
// - the target keeps its permission bits; a new file gets 0666 less the
//   umask, read without changing it (the process's threads share it);
// - a symbolic link is written through: the link stays, the file it names
//   changes;
// - a target that is no regular file, or that the user may not write, is
//   refused, as opening it for writing would be;
// - on any failure the temporary file goes and the old target is as it was;
// - stale temporary files that no save owns (left by a save that was killed),
//   of any target, are removed by the next save into their folder; one a
//   running save holds stays, and so does a link, a folder or any file not
//   named like a temporary file. The sweep looks at a bounded number of
//   folder entries, so a folder of many names does not slow a save down.
// A failed write (a full disk, EFBIG past a file-size limit) is a false
// answer; the program ignores SIGXFSZ so that the limit reaches it as EFBIG.
// A failed save also says why (TFalhaGravacao, from the errno of the call
// that failed), and MotivoFalhaGravacao turns that into the reason the
// student reads after the message of the failure (ComMotivo).

#include <string>
#include <string_view>

#include "qv_rtl_export.h"

// Why a save failed.
enum class TCausaFalhaGravacao {
   Nenhuma,                // the save succeeded
   ArquivoSomenteLeitura,  // the target has no write bit, or the user may not write it
   PastaSomenteLeitura,    // the user may not make or replace a file in the folder
   DiscoCheio,             // no room left, or the user's quota is used up
   ArquivoGrande,          // past the file-size limit or the file system's largest file
   NaoEhArquivoComum,      // a folder, a fifo, a device...
   PastaInexistente,       // the folder, or one above it, is missing
   PastaDoSistema,         // a folder of the kernel's own (/proc, /sys...), which takes no file
   Outra                   // anything else: the errno says what
};

struct TFalhaGravacao {
   TCausaFalhaGravacao causa = TCausaFalhaGravacao::Nenhuma;
   int erro = 0;  // the errno of the call that failed; 0 when there was none
};

// The cause of an errno: acesso is what a refused permission means at the
// step that failed (the file's or the folder's).
namespace gravacao_detalhe {
QV_RTL_EXPORT TFalhaGravacao FalhaDoErro(int erro, TCausaFalhaGravacao acesso);
}

// The reason of a failed save in Portuguese, as the student reads it after
// the message of the failure; "" when the save succeeded.
QV_RTL_EXPORT std::string MotivoFalhaGravacao(const TFalhaGravacao& falha);

// A message of a failure followed by its reason, when there is one:
// "Erro na gravação do caso de estudo.\n\nMotivo: o arquivo é somente leitura."
QV_RTL_EXPORT std::string ComMotivo(const std::string& mensagem, const std::string& motivo);

// The safe save; on a false answer falha says why (on true it is Nenhuma).
QV_RTL_EXPORT bool GravaArquivoSeguro(const std::string& path, std::string_view bytes,
                                      TFalhaGravacao& falha);

// The same, with the reason of a failure in Portuguese ("" on success).
QV_RTL_EXPORT bool GravaArquivoSeguro(const std::string& path, std::string_view bytes,
                                      std::string& motivo);

QV_RTL_EXPORT bool GravaArquivoSeguro(const std::string& path, std::string_view bytes);
