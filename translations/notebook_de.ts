<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KeyDerivation</name>
    <message>
        <source>Working out the notebook&apos;s key from the passphrase…</source>
        <translation>Der Schlüssel des Notizbuchs wird aus der Passphrase berechnet…</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
</context>
<context>
    <name>NotebookFile</name>
    <message>
        <source>The notes cannot be opened without it: restore the database from a backup that holds it whole (the copies in the folder &quot;backups&quot; beside the database).</source>
        <translation>Ohne ihn lassen sich die Notizen nicht öffnen: Stellen Sie die Datenbank aus einer Sicherung wieder her, die ihn vollständig enthält (die Kopien im Ordner „backups“ neben der Datenbank).</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is damaged: %1. %2</source>
        <translation>Der Schlüsseldatensatz des Notizbuchs ist beschädigt: %1. %2</translation>
    </message>
    <message>
        <source>The notebook has no key yet.</source>
        <translation>Das Notizbuch hat noch keinen Schlüssel.</translation>
    </message>
    <message>
        <source>it holds %1 records instead of one</source>
        <translation>er enthält %1 Datensätze statt einem</translation>
    </message>
    <message>
        <source>its salt is missing or cut</source>
        <translation>sein Salt fehlt oder ist gekürzt</translation>
    </message>
    <message>
        <source>its key parameters are out of range</source>
        <translation>seine Schlüsselparameter liegen außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>The notebook has a key already; a new one would leave its notes unreadable.</source>
        <translation>Das Notizbuch hat bereits einen Schlüssel; ein neuer würde seine Notizen unlesbar machen.</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing, but the notes of %1 are sealed. %2</source>
        <translation>Der Schlüsseldatensatz des Notizbuchs fehlt, aber die Notizen von %1 sind versiegelt. %2</translation>
    </message>
    <message>
        <source>its key check is cut or lengthened, and no note tells whether the passphrase is right</source>
        <translation>seine Schlüsselprüfung ist gekürzt oder verlängert, und keine Notiz zeigt, ob die Passphrase stimmt</translation>
    </message>
    <message>
        <source>The notebook&apos;s key check was damaged. The passphrase opens the notes, so the check was written anew.</source>
        <translation>Die Schlüsselprüfung des Notizbuchs war beschädigt. Die Passphrase öffnet die Notizen, daher wurde die Prüfung neu geschrieben.</translation>
    </message>
    <message>
        <source>The passphrase was not changed: the notes of %1 are damaged and could never be opened again.</source>
        <translation>Die Passphrase wurde nicht geändert: Die Notizen von %1 sind beschädigt und ließen sich nie wieder öffnen.</translation>
    </message>
</context>
<context>
    <name>SealedNoteBinding</name>
    <message>
        <source>The notes of this site are damaged and cannot be shown.</source>
        <translation>Die Notizen dieser Site sind beschädigt und können nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>frmPasswords</name>
    <message>
        <source>New Site</source>
        <translation>Neue Site</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Passphrase ändern</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Name der Site:</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Copy Notes (cleared after 30 seconds)</source>
        <translation>Notizen kopieren (nach 30 Sekunden gelöscht)</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing, but the notes of %1 are sealed: they cannot be opened without it. Restore the database from a backup that holds the key record (the copies in the folder &quot;backups&quot; beside it).

Start the notebook again with a new passphrase? The sealed notes then stay in the file as they are, shown as damaged.</source>
        <translation>Der Schlüsseldatensatz des Notizbuchs fehlt, aber die Notizen von %1 sind versiegelt: Ohne ihn lassen sie sich nicht öffnen. Stellen Sie die Datenbank aus einer Sicherung wieder her, die den Schlüsseldatensatz enthält (die Kopien im Ordner „backups“ daneben).

Das Notizbuch mit einer neuen Passphrase neu beginnen? Die versiegelten Notizen bleiben dann unverändert in der Datei und werden als beschädigt angezeigt.</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing. The notebook stays locked; nothing in it was changed.</source>
        <translation>Der Schlüsseldatensatz des Notizbuchs fehlt. Das Notizbuch bleibt gesperrt; nichts darin wurde geändert.</translation>
    </message>
    <message>
        <source>No passphrase was given; the notebook stays locked.</source>
        <translation>Es wurde keine Passphrase eingegeben; das Notizbuch bleibt gesperrt.</translation>
    </message>
    <message>
        <source>The passphrase is wrong. The notebook stays locked; nothing in it was changed. If you are sure of the passphrase, the notebook&apos;s key record may be damaged: a backup holds it as it was.</source>
        <translation>Die Passphrase ist falsch. Das Notizbuch bleibt gesperrt; nichts darin wurde geändert. Wenn Sie sich der Passphrase sicher sind, ist vielleicht der Schlüsseldatensatz beschädigt: Eine Sicherung enthält ihn, wie er war.</translation>
    </message>
    <message>
        <source>The notes of %1 were kept in the clear until now; from now on they are sealed. These backups were made before and still hold them in the clear:

%2

Remove them? A new backup of the database, with the notes sealed, is made in their place.</source>
        <translation>Die Notizen von %1 lagen bisher im Klartext vor; von jetzt an sind sie versiegelt. Diese Sicherungen wurden vorher angelegt und enthalten sie noch im Klartext:

%2

Sollen sie entfernt werden? An ihrer Stelle wird eine neue Sicherung der Datenbank mit versiegelten Notizen angelegt.</translation>
    </message>
    <message>
        <source>one site</source>
        <translation>einer Site</translation>
    </message>
    <message>
        <source>%1 sites</source>
        <translation>%1 Sites</translation>
    </message>
    <message>
        <source>These backups could not be removed; remove them by hand:

%1</source>
        <translation>Diese Sicherungen konnten nicht entfernt werden; entfernen Sie sie von Hand:

%1</translation>
    </message>
    <message>
        <source>%1 backups holding the notes in the clear were removed; the new backup is %2.</source>
        <translation>%1 Sicherungen mit Notizen im Klartext wurden entfernt; die neue Sicherung ist %2.</translation>
    </message>
    <message>
        <source>The Site Name box was emptied: every site needs a name. The site keeps its name &apos;%1&apos;.</source>
        <translation>Das Feld „Name der Site“ wurde geleert: Jede Site braucht einen Namen. Die Site behält ihren Namen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is already a site &apos;%1&apos;; every site needs a Site Name of its own. The site keeps its name &apos;%2&apos;.</source>
        <translation>Es gibt bereits eine Site &apos;%1&apos;; jede Site braucht einen eigenen Namen. Die Site behält ihren Namen &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The passphrase is wrong; it was not changed.</source>
        <translation>Die Passphrase ist falsch; sie wurde nicht geändert.</translation>
    </message>
</context>
</TS>
