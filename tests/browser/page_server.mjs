// A static server for the built page on 127.0.0.1, with the golden pictures at /golden/, and the
// faults of a real host: a broken deploy, a network that drops or hangs.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves `page` at / and `golden` at /golden/. On the returned object: `page` is the folder
// served (another build's deploys it), `offline = true` drops every request, a path in `missing`
// (e.g. '/knobel.wasm') answers 404 and one in `hanging` never answers; `requests` lists the
// paths asked for.
export async function servePage(page, golden) {
  const served = {page, offline: false, missing: new Set(), hanging: new Set(), requests: []};
  const server = http.createServer((request, response) => {
    if (served.offline) return request.socket.destroy();
    let file = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (file.endsWith('/')) file += 'index.html';
    served.requests.push(file);
    if (served.hanging.has(file)) return;
    const base = file.startsWith('/golden/') ? golden : served.page;
    const local = path.join(base, path.normalize(file.replace(/^\/golden\//, '/')));
    fs.readFile(local, (error, data) => {
      if (error || served.missing.has(file)) {
        response.writeHead(404);
        return response.end();
      }
      response.writeHead(200, {'content-type': kTypes[path.extname(local)] || 'text/plain'});
      response.end(data);
    });
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  served.origin = `http://127.0.0.1:${server.address().port}`;
  served.close = () => new Promise((done) => {
    server.closeAllConnections();
    server.close(done);
  });
  return served;
}
