"""Parses one kept mail with Python's email package and prints what the tests check as JSON."""
import email
import email.header
import email.policy
import email.utils
import base64
import json
import re
import sys

with open(sys.argv[1], 'rb') as handle:
    raw = handle.read()
message = email.message_from_bytes(raw, policy=email.policy.default)
head = raw.split(b'\r\n\r\n', 1)[0]
# The sender's name as RFC 2047 reads it: blanks between two encoded words are no part of the
# text. The parser of the default policy keeps them in a display name; the older one does not.
# Both read the header unfolded, as RFC 5322 has it: a line end before a blank is taken out.
legacy = email.message_from_bytes(raw, policy=email.policy.compat32)
unfolded = [re.sub(r'\r?\n(?=[ \t])', '', value) for value in legacy.get_all('From', [])]
from_names = [str(email.header.make_header(email.header.decode_header(name)))
              for name, _ in email.utils.getaddresses(unfolded)]
body = message.get_body(preferencelist=('plain',))
# Every file the mail carries, as a reader of the standard library takes it: its name from
# RFC 2231 or the plain parameter, its type and its decoded bytes.
attachments = [{
    'filename': part.get_filename() or '',
    'contentType': part.get_content_type(),
    'disposition': part.get_content_disposition() or '',
    'content': base64.b64encode(part.get_payload(decode=True) or b'').decode('ascii'),
} for part in message.iter_attachments()] if message.is_multipart() else []
print(json.dumps({
    'from': [address for _, address in email.utils.getaddresses(message.get_all('From', []))],
    'fromName': from_names,
    'to': [address for _, address in email.utils.getaddresses(message.get_all('To', []))],
    'subject': str(message.get('Subject', '')),
    'date': str(message.get('Date', '')),
    'messageId': str(message.get('Message-ID', '')),
    'headers': list(message.keys()),
    'headerLines': ['%s: %s' % (name, value) for name, value in message.items()],
    'charset': body.get_content_charset() if body else '',
    'body': body.get_content() if body else '',
    'contentType': message.get_content_type(),
    'attachments': attachments,
    'defects': [str(defect) for part in message.walk() for defect in part.defects],
    'longestHeaderLine': max((len(line) for line in head.split(b'\r\n')), default=0),
    'longestLine': max((len(line) for line in raw.split(b'\r\n')), default=0),
}))
