"""Parses one kept mail with Python's email package and prints what the tests check as JSON."""
import email
import email.policy
import email.utils
import json
import sys

with open(sys.argv[1], 'rb') as handle:
    message = email.message_from_binary_file(handle, policy=email.policy.default)
body = message.get_body(preferencelist=('plain',))
print(json.dumps({
    'from': [address for _, address in email.utils.getaddresses(message.get_all('From', []))],
    'fromName': [name for name, _ in email.utils.getaddresses(message.get_all('From', []))],
    'to': [address for _, address in email.utils.getaddresses(message.get_all('To', []))],
    'subject': str(message.get('Subject', '')),
    'date': str(message.get('Date', '')),
    'messageId': str(message.get('Message-ID', '')),
    'headers': list(message.keys()),
    'headerLines': ['%s: %s' % (name, value) for name, value in message.items()],
    'charset': body.get_content_charset() if body else '',
    'body': body.get_content() if body else '',
    'defects': [str(defect) for defect in message.defects],
}))
