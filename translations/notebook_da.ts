<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>KeyDerivation</name>
    <message>
        <source>Working out the notebook&apos;s key from the passphrase…</source>
        <translation>Notesbogens nøgle beregnes ud fra adgangssætningen…</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Adgangskoder</translation>
    </message>
</context>
<context>
    <name>NotebookFile</name>
    <message>
        <source>The notes cannot be opened without it: restore the database from a backup that holds it whole (the copies in the folder &quot;backups&quot; beside the database).</source>
        <translation>Noterne kan ikke åbnes uden den: gendan databasen fra en sikkerhedskopi, der indeholder den hel (kopierne i mappen &quot;backups&quot; ved siden af databasen).</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is damaged: %1. %2</source>
        <translation>Notesbogens nøglepost er beskadiget: %1. %2</translation>
    </message>
    <message>
        <source>The notebook has no key yet.</source>
        <translation>Notesbogen har endnu ingen nøgle.</translation>
    </message>
    <message>
        <source>it holds %1 records instead of one</source>
        <translation>den indeholder %1 poster i stedet for én</translation>
    </message>
    <message>
        <source>its salt is missing or cut</source>
        <translation>dens salt mangler eller er afkortet</translation>
    </message>
    <message>
        <source>its key parameters are out of range</source>
        <translation>dens nøgleparametre er uden for det tilladte område</translation>
    </message>
    <message>
        <source>The notebook has a key already; a new one would leave its notes unreadable.</source>
        <translation>Notesbogen har allerede en nøgle; en ny ville gøre dens noter ulæselige.</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing, but the notes of %1 are sealed. %2</source>
        <translation>Notesbogens nøglepost mangler, men noterne for %1 er forseglede. %2</translation>
    </message>
    <message>
        <source>its key check is cut or lengthened, and no note tells whether the passphrase is right</source>
        <translation>dens nøglekontrol er afkortet eller forlænget, og ingen note viser, om adgangssætningen er rigtig</translation>
    </message>
    <message>
        <source>The notebook&apos;s key check was damaged. The passphrase opens the notes, so the check was written anew.</source>
        <translation>Notesbogens nøglekontrol var beskadiget. Adgangssætningen åbner noterne, så kontrollen blev skrevet på ny.</translation>
    </message>
    <message>
        <source>The passphrase was not changed: the notes of %1 are damaged and could never be opened again.</source>
        <translation>Adgangssætningen blev ikke ændret: noterne for %1 er beskadigede og kunne aldrig åbnes igen.</translation>
    </message>
</context>
<context>
    <name>SealedNoteBinding</name>
    <message>
        <source>The notes of this site are damaged and cannot be shown.</source>
        <translation>Noterne for dette websted er beskadigede og kan ikke vises.</translation>
    </message>
</context>
<context>
    <name>frmPasswords</name>
    <message>
        <source>New Site</source>
        <translation>Nyt websted</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Skift adgangssætning</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Adgangskoder</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Webstedets navn:</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Slet post</translation>
    </message>
    <message>
        <source>Copy Notes (cleared after 30 seconds)</source>
        <translation>Kopier noter (ryddes efter 30 sekunder)</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing, but the notes of %1 are sealed: they cannot be opened without it. Restore the database from a backup that holds the key record (the copies in the folder &quot;backups&quot; beside it).

Start the notebook again with a new passphrase? The sealed notes then stay in the file as they are, shown as damaged.</source>
        <translation>Notesbogens nøglepost mangler, men noterne for %1 er forseglede: de kan ikke åbnes uden den. Gendan databasen fra en sikkerhedskopi, der indeholder nøgleposten (kopierne i mappen &quot;backups&quot; ved siden af).

Start notesbogen igen med en ny adgangssætning? De forseglede noter bliver så i filen, som de er, og vises som beskadigede.</translation>
    </message>
    <message>
        <source>The notebook&apos;s key record is missing. The notebook stays locked; nothing in it was changed.</source>
        <translation>Notesbogens nøglepost mangler. Notesbogen forbliver låst; intet i den er ændret.</translation>
    </message>
    <message>
        <source>No passphrase was given; the notebook stays locked.</source>
        <translation>Der blev ikke angivet en adgangssætning; notesbogen forbliver låst.</translation>
    </message>
    <message>
        <source>The passphrase is wrong. The notebook stays locked; nothing in it was changed. If you are sure of the passphrase, the notebook&apos;s key record may be damaged: a backup holds it as it was.</source>
        <translation>Adgangssætningen er forkert. Notesbogen forbliver låst; intet i den er ændret. Hvis du er sikker på adgangssætningen, kan notesbogens nøglepost være beskadiget: en sikkerhedskopi indeholder den, som den var.</translation>
    </message>
    <message>
        <source>The notes of %1 were kept in the clear until now; from now on they are sealed. These backups were made before and still hold them in the clear:

%2

Remove them? A new backup of the database, with the notes sealed, is made in their place.</source>
        <translation>Noterne for %1 har hidtil ligget i klartekst; fra nu af er de forseglede. Disse sikkerhedskopier blev lavet før og indeholder dem stadig i klartekst:

%2

Skal de fjernes? En ny sikkerhedskopi af databasen med forseglede noter laves i stedet.</translation>
    </message>
    <message>
        <source>one site</source>
        <translation>ét websted</translation>
    </message>
    <message>
        <source>%1 sites</source>
        <translation>%1 websteder</translation>
    </message>
    <message>
        <source>These backups could not be removed; remove them by hand:

%1</source>
        <translation>Disse sikkerhedskopier kunne ikke fjernes; fjern dem manuelt:

%1</translation>
    </message>
    <message>
        <source>%1 backups holding the notes in the clear were removed; the new backup is %2.</source>
        <translation>%1 sikkerhedskopier med noter i klartekst blev fjernet; den nye sikkerhedskopi er %2.</translation>
    </message>
    <message>
        <source>The Site Name box was emptied: every site needs a name. The site keeps its name &apos;%1&apos;.</source>
        <translation>Feltet Webstedets navn blev tømt: hvert websted skal have et navn. Webstedet beholder navnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is already a site &apos;%1&apos;; every site needs a Site Name of its own. The site keeps its name &apos;%2&apos;.</source>
        <translation>Der findes allerede et websted &apos;%1&apos;; hvert websted skal have sit eget navn. Webstedet beholder navnet &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The passphrase is wrong; it was not changed.</source>
        <translation>Adgangssætningen er forkert; den blev ikke ændret.</translation>
    </message>
</context>
</TS>
