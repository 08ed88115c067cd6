<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MailPassword</name>
    <message>
        <source>Give a password command in the mail settings (its output is the password), or set the environment variable %1 before starting Codework.</source>
        <translation>Geben Sie in den E-Mail-Einstellungen einen Kennwortbefehl an (seine Ausgabe ist das Kennwort), oder setzen Sie vor dem Start von Codework die Umgebungsvariable %1.</translation>
    </message>
    <message>
        <source>The desktop keyring did not allow Codework to use it. </source>
        <translation>Der Schlüsselbund des Desktops hat Codework den Zugriff nicht erlaubt. </translation>
    </message>
    <message>
        <source>No desktop keyring is running on this computer, so Codework cannot keep the password there. </source>
        <translation>Auf diesem Computer läuft kein Schlüsselbund, daher kann Codework das Kennwort dort nicht aufbewahren. </translation>
    </message>
    <message>
        <source>No password for %1 is kept in the desktop keyring. Enter it in the mail settings (Files, Mail Settings).</source>
        <translation>Im Schlüsselbund ist kein Kennwort für %1 aufbewahrt. Geben Sie es in den E-Mail-Einstellungen ein (Dateien, E-Mail-Einstellungen).</translation>
    </message>
    <message>
        <source>The password for %1 could not be read. </source>
        <translation>Das Kennwort für %1 konnte nicht gelesen werden. </translation>
    </message>
    <message>
        <source>No password command is set up.</source>
        <translation>Es ist kein Kennwortbefehl eingerichtet.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: there is no such program, or it may not be run.</source>
        <translation>Der Kennwortbefehl „%1“ konnte nicht gestartet werden: Es gibt kein solches Programm, oder es darf nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; did not finish.</source>
        <translation>Der Kennwortbefehl „%1“ wurde nicht beendet.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed (exit code %2)%3</source>
        <translation>Der Kennwortbefehl „%1“ ist fehlgeschlagen (Rückgabewert %2)%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no password.</source>
        <translation>Der Kennwortbefehl „%1“ hat kein Kennwort geliefert.</translation>
    </message>
</context>
<context>
    <name>SendMail</name>
    <message>
        <source>There is no recipient address: the mail was not sent.</source>
        <translation>Es gibt keine Empfängeradresse: Die E-Mail wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mail address: the mail was not sent. Separate several addresses with &quot;;&quot;.</source>
        <translation>„%1“ ist keine E-Mail-Adresse: Die E-Mail wurde nicht gesendet. Trennen Sie mehrere Adressen mit „;“.</translation>
    </message>
    <message>
        <source>The sender&apos;s address &quot;%1&quot; is not a mail address: the mail was not sent. Enter the company&apos;s mail address under Files, User, or a sender in the mail settings.</source>
        <translation>Die Absenderadresse „%1“ ist keine E-Mail-Adresse: Die E-Mail wurde nicht gesendet. Geben Sie die E-Mail-Adresse der Firma unter Dateien, Firma ein, oder einen Absender in den E-Mail-Einstellungen.</translation>
    </message>
</context>
<context>
    <name>Transport</name>
    <message>
        <source>No mail command is set up in the mail settings.</source>
        <translation>In den E-Mail-Einstellungen ist kein E-Mail-Befehl eingerichtet.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; could not be started: %2
Set up how mail is sent under Files, Mail Settings.</source>
        <translation>Der E-Mail-Befehl „%1“ konnte nicht gestartet werden: %2
Richten Sie unter Dateien, E-Mail-Einstellungen ein, wie E-Mails gesendet werden.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; did not finish.</source>
        <translation>Der E-Mail-Befehl „%1“ wurde nicht beendet.</translation>
    </message>
    <message>
        <source>The mail command &quot;%1&quot; refused the mail (exit code %2)%3</source>
        <translation>Der E-Mail-Befehl „%1“ hat die E-Mail abgelehnt (Rückgabewert %2)%3</translation>
    </message>
    <message>
        <source>Check the server name, the port and the encryption under Files, Mail Settings.</source>
        <translation>Prüfen Sie Servername, Port und Verschlüsselung unter Dateien, E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or the password.</source>
        <translation>Der Server %1 hat den Benutzernamen oder das Kennwort abgelehnt.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the mail; it said: %2</source>
        <translation>Der Mailserver %1 hat die E-Mail nicht angenommen; er meldete: %2</translation>
    </message>
    <message>
        <source>The server %1 could not be reached: no computer of that name is known. Check the server name under Files, Mail Settings, and that this computer is connected to the network.</source>
        <translation>Der Server %1 war nicht erreichbar: Kein Computer dieses Namens ist bekannt. Prüfen Sie den Servernamen unter Dateien, E-Mail-Einstellungen, und ob dieser Computer mit dem Netz verbunden ist.</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the server name and the port under Files, Mail Settings, and that this computer is connected to the network.</source>
        <translation>Der Server %1 war nicht erreichbar. Prüfen Sie Servername und Port unter Dateien, E-Mail-Einstellungen, und ob dieser Computer mit dem Netz verbunden ist.</translation>
    </message>
    <message>
        <source>The server %1 offers no encryption (STARTTLS). %2</source>
        <translation>Der Server %1 bietet keine Verschlüsselung (STARTTLS) an. %2</translation>
    </message>
    <message>
        <source>No secure connection could be made with the server %1: it speaks another encryption, or its certificate is not valid for that name. %2</source>
        <translation>Mit dem Server %1 kam keine sichere Verbindung zustande: Er spricht eine andere Verschlüsselung, oder sein Zertifikat gilt nicht für diesen Namen. %2</translation>
    </message>
    <message>
        <source>The connection to the server %1 broke off before the mail was sent. %2</source>
        <translation>Die Verbindung zum Server %1 brach ab, bevor die E-Mail gesendet war. %2</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the mail (%2).</source>
        <translation>Der Mailserver %1 hat die E-Mail nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>No mail server is set up in the mail settings.</source>
        <translation>In den E-Mail-Einstellungen ist kein Mailserver eingerichtet.</translation>
    </message>
    <message>
        <source>The mail transport could not be started.</source>
        <translation>Der E-Mail-Versand konnte nicht gestartet werden.</translation>
    </message>
</context>
</TS>
