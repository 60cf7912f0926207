// A static server for the built page on 127.0.0.1, with the golden pictures at /golden/.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves `page` at / and `golden` at /golden/; `offline = true` drops every request.
export async function servePage(page, golden) {
  const served = {offline: false};
  const server = http.createServer((request, response) => {
    if (served.offline) return request.socket.destroy();
    let file = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const base = file.startsWith('/golden/') ? golden : page;
    file = path.join(base, path.normalize(file.replace(/^\/golden\//, '/')));
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        return response.end();
      }
      response.writeHead(200, {'content-type': kTypes[path.extname(file)] || 'text/plain'});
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
